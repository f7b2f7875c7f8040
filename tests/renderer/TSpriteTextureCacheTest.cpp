/*
 * Checks that the cost limit of the sprite texture cache is the atlas width times its height, as
 * given by two environment variables. A side that is unset or not a number counts as 512.
 */
#include <gtest/gtest.h>
#include "renderer/TSpriteTextureCache.h"

namespace velmo::renderer {
namespace {

struct TAtlasCase
{
    const char *m_Width;
    const char *m_Height;
    int m_Budget;
};

class TSpriteTextureCacheBudgetTest : public ::testing::TestWithParam<TAtlasCase> {};

TEST_P(TSpriteTextureCacheBudgetTest, budgetShouldBeTheAtlasArea)
{
    const QByteArray width = qgetenv("QSG_ATLAS_WIDTH");
    const QByteArray height = qgetenv("QSG_ATLAS_HEIGHT");
    // A null value stands for an unset variable, which is a different case from one holding
    // unusable text.
    const auto set = [](const char *name, const char *value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    set("QSG_ATLAS_WIDTH", GetParam().m_Width);
    set("QSG_ATLAS_HEIGHT", GetParam().m_Height);
    EXPECT_EQ(TSpriteTextureCache().maxCost(), GetParam().m_Budget);
    qputenv("QSG_ATLAS_WIDTH", width);
    qputenv("QSG_ATLAS_HEIGHT", height);
}

// The budgets are 512 x 1024, 2048 x 1024 and 512 x 512. The last product, 10,000,000,000, does
// not fit into an int and must end at the largest int instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Atlas, TSpriteTextureCacheBudgetTest,
                         ::testing::Values(TAtlasCase{nullptr, "1024", 524288}, TAtlasCase{"2048", "1024", 2097152},
                                           TAtlasCase{"wide", "abc", 262144},
                                           TAtlasCase{"100000", "100000", 2147483647}));

} // namespace
} // namespace velmo::renderer
