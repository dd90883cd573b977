#include "base/crypto.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace util::crypto {

std::string Md5(std::string_view bytes) {
  const QByteArrayView data(bytes.data(), std::ssize(bytes));
  return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toStdString();
}

std::string Encode64(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

}  // namespace util::crypto
