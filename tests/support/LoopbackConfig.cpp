/*
 * Builds an INI text with one section in which each listed key gets a loopback address that ends
 * in the key's own name.
 */
#include "support/LoopbackConfig.h"
namespace velmo::testsupport {

QByteArray loopbackConfigIni()
{
    // A key missing here gets no line in the text, so a newly added address setting must be listed
    // too.
    static const char *const keys[] = {
        "velmoPageUrl",  "velmoStoreGetCoinsUrl", "getPremiumUrl",      "createAccountUrl",  "accessAccountUrl",
        "lostAccountUrl", "manualUrl",            "faqUrl",             "generalOptionsUrl", "statusOptionsUrl",
        "graphicsOptionsUrl", "messagesOptionsUrl", "limesurveyUrl",    "motdUrl",           "dunMarkUrl",
        "crashReportUrl", "fpsHistoryRecipient",  "loginWebService",    "tutorialProgressWebService"};
    QByteArray ini = "[URLS]\n";
    for (const char *key : keys) {
        // Port 9 (discard) is closed on test machines: every request fails at once.
        ini += QByteArray(key) + "=http://127.0.0.1:9/" + key + "\n";
    }
    return ini;
}

} // namespace velmo::testsupport
