/*
 * Builds the session descriptions for one login twice, without and with the character's tutorial
 * flag, from a config.ini written into a temporary base folder. The settings travel from that file
 * through the file helper and the config object into the builder, and the checks read them back
 * from the finished descriptions.
 */
#include <gtest/gtest.h>
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "client/TGameSessionMetaInfoBuilder.h"
#include "config/TVelmoConfig.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "shared/TFileSystemHelper.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo;

TEST(TGameSessionMetaInfoBuilderTest, tutorialCharactersShouldPlayTheTutorialBeforeTheLiveSession)
{
    testsupport::TTempBaseLayout layout;
    // The checked settings all have different numbers, so a field filled from the wrong key fails
    // its check.
    layout.writeFile("conf/config.ini", "[GRAPHICS]\nmaximumNumberOfEffects=300\n[CHAT]\nmaxChatBacklogLength=77\n"
                                        "[SESSIONDUMP]\ntimeLapseFactor=2.5\n[DEBUG]\nsimulatedGameserverLag=40\n"
                                        "[MOVEMENT]\nminPercentageOfCurrentMovementBeforeSendNext=0.75\n"
                                        "[URLS]\ntutorialProgressWebService=http://127.0.0.1:1/progress\n");
    auto files = std::make_shared<shared::TVelmoFileSystemHelper>(layout.baseDirectory(),
                                                                  std::make_shared<shared::TFileSystemHelper>());
    const client::TGameSessionMetaInfoBuilder builder(std::make_shared<config::TVelmoConfig>(files));
    authentication::TLoginCredentials credentials;
    credentials.m_AccountName = "account";
    credentials.m_SessionKey = "key";
    authentication::TCharacterLoginData character;
    character.m_CharacterName = "Hero";
    character.m_WorldName = "Velmora";

    auto plain = builder.build(credentials, character, 7);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->getType(), game::TGameSessionMetaInfo::Gameserver);

    // Only the flag changes between the two builds, so the extra session can come from nothing
    // else.
    character.m_Tutorial = true;
    auto both = builder.build(credentials, character, 7);
    ASSERT_EQ(both.size(), 2u);
    // The casts give null for any other type, so the two ASSERTs below check the order, tutorial
    // first, and also guard the dereferences. The pointers stay valid only as long as both holds
    // the descriptions.
    auto *pTutorial = dynamic_cast<game::TTutorialSessiondumpGameSessionMetaInfo *>(both[0].get());
    auto *pLive = dynamic_cast<game::TGameserverGameSessionMetaInfo *>(both[1].get());
    ASSERT_NE(pTutorial, nullptr);
    ASSERT_NE(pLive, nullptr);
    EXPECT_EQ(pTutorial->m_DumpFileName, "tutorial-sessiondump.dmp");
    // 2.5, like 0.75 further down, has an exact binary form, so plain equality holds for it.
    EXPECT_EQ(pTutorial->m_TimeLapseFactor, 2.5);
    EXPECT_EQ(pTutorial->m_CharacterName, "Hero");
    EXPECT_EQ(pTutorial->m_SessionKey, "key");
    // Only the path is compared; scheme, host and port are left out.
    EXPECT_EQ(pTutorial->m_ProgressUploadUrl.path(), "/progress");
    EXPECT_EQ(pTutorial->m_pQueueConfiguration->m_SimulatedGameserverLag.count(), 40);
    EXPECT_EQ(pLive->m_MaximumNumberOfEffects, 300u);
    EXPECT_EQ(pLive->m_MaximumChatBacklogLength, 77u);
    EXPECT_EQ(pLive->m_pMovementConfiguration->m_MinPercentageOfCurrentMovementBeforeSendNext, 0.75);
    EXPECT_EQ(pLive->m_Character.m_CharacterName, "Hero");
    EXPECT_EQ(pLive->m_LoginCredentials.m_AccountName, "account");
    EXPECT_EQ(pLive->m_ContentCatalogVersion, 7);
    EXPECT_EQ(pLive->m_GameserverRsaModulus.size(), 128) << "the built-in key when config.ini names none";
}
