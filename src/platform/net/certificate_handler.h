#pragma once

#include <QSslCertificate>
#include <QSslError>

#include "platform/base.h"

namespace korvel::platform {

// The standard chain and host-name checks on demand. `SendHttp` needs no handler: it always makes them.
struct CompulsoryCertificateHandler {
  // `chain` begins with the server's own certificate.
  static bool ValidateCertificate(const QList<QSslCertificate>& chain, const QString& host) {
    return !host.isEmpty() && QSslCertificate::verify(chain, host).isEmpty();
  }
};

}  // namespace korvel::platform
