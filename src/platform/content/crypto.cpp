/*
 * Offers digests, key derivation, random bytes and AES-256-CBC encryption over `QByteArray`, using
 * Qt for the first two and OpenSSL for the rest. The functions share no state, and a failed
 * OpenSSL call becomes an `Error`.
 */
#include "platform/content/crypto.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace korvel::platform {
namespace {

constexpr int kAesKeyBytes = 32;
constexpr int kAesBlockBytes = 16;

const uchar* Bytes(const QByteArray& array) { return reinterpret_cast<const uchar*>(array.constData()); }
// `data()` detaches a shared array, so writing through this pointer leaves other copies unchanged.
uchar* Bytes(QByteArray& array) { return reinterpret_cast<uchar*>(array.data()); }

}  // namespace

QString Md5Hex(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(); }

QString Sha256Hex(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray RandomBytes(int count) {
  QByteArray bytes(count, 0);
  if (RAND_bytes(Bytes(bytes), count) != 1) throw Error("no random bytes are available");
  return bytes;
}

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int keyBytes) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, password, salt, iterations, keyBytes);
}

QByteArray EncryptAes256Cbc(const QByteArray& plain, const QByteArray& key, const QByteArray& iv) {
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) throw Error("an AES key or vector has a wrong size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one extra block is always enough.
  QByteArray cipher(plain.size() + kAesBlockBytes, 0);
  int head = 0;
  int tail = 0;
  // The order matters: a null context stops the chain, and the final step writes the padded block
  // right after the `head` bytes.
  if (!context || !EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) ||
      !EVP_EncryptUpdate(context.get(), Bytes(cipher), &head, Bytes(plain), static_cast<int>(plain.size())) ||
      !EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + head, &tail)) {
    throw Error("AES encryption failed");
  }
  // For 20 plain bytes the buffer has 36, `head` and `tail` are 16 each, and 32 are returned.
  return cipher.left(head + tail);
}

}  // namespace korvel::platform
