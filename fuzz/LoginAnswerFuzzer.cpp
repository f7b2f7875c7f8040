// Feeds arbitrary bytes to the login as the login web service's answer, on the path the answer
// takes in the client: the uploader base parses it and reads the error code, the login uploader
// reads the session, the character list, the worlds and the survey out of it. A bad answer must
// end in a failed login or in the parts that could be read; nothing may crash, read out of bounds
// or run into undefined behaviour.
#include <cstdint>
#include <memory>
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TLoginRequestUploader.h"
#include "shared/TJsonDocumentHttpPostSender.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velmo;

    static const auto sender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    // Every answer starts the lists afresh, as every login does.
    static authentication::TLoginRequestUploader uploader(QUrl(QStringLiteral("https://127.0.0.1/login")), nullptr,
                                                   std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
                                                   sender);
    // The answer arrives as the sender's signal, as it does after a real post.
    Q_EMIT sender->finished(QNetworkReply::NoError, QString(),
                            QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    for (const auto &character : uploader.getCharacterList()) {
        uploader.clearTutorialFlag(character.m_CharacterName);
    }
    return 0;
}
