#pragma once
#include <QByteArray>
#include <QString>
namespace velmo::config {

/// The built-in public RSA modulus of the game server (1,024 bits as 256 hex digits). A
/// deployment replaces it through config.ini, section NETWORK, key gameserverRsaModulus.
inline const QString DefaultGameserverRsaModulusHex = QStringLiteral(
    "C84636AFF8EC69CFD024D321799E5E96EEA7F114D5EDBD94B826B3A61B920DCF"
    "B8A4DB7ACFEC850FCF5B8C0D8384984C5EA600A635598762FD1B0F08E1B4B0ED"
    "0CC58183C01A86A90392479576403AAB71575E0E28D4F7FD802748CD0EFC3E86"
    "123E2A8FF31B5987755E8ACF9A4877C508B80DFB3F2543FB52F66BA2E9BCFBAF");

/// 128 big-endian bytes of a modulus written as exactly 256 hex digits; empty when the text
/// is not that.
QByteArray parseRsaModulusHex(const QString &hexDigits);

} // namespace velmo::config
