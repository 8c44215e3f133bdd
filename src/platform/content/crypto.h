#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base.h"

namespace korvel::platform {

// Digests in lower-case hexadecimal.
QString Md5Hex(const QByteArray& bytes);
QString Sha256Hex(const QByteArray& bytes);

QByteArray RandomBytes(int count);
QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int keyBytes);
// With PKCS#7 padding. Throws unless `key` has 32 bytes and `iv` 16.
QByteArray EncryptAes256Cbc(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);

}  // namespace korvel::platform
