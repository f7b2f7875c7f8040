/*
 * Feeds hard-wrapped licence passages to unwrapLicenceText() and compares the whole result,
 * including spaces and newlines. Each layout is one row of a parameter table, and its label also
 * supplies the name of the generated test.
 */
#include "velmoshared/LicenceText.h"
#include <cctype>
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"

namespace {

struct TUnwrapCase
{
    // Must stay distinct from the other labels even after its punctuation and spaces become
    // underscores, because test names within a suite have to be unique.
    const char *m_Label;
    const char *m_Wrapped;
    const char *m_Unwrapped;
};

class LicenceTextTest : public ::testing::TestWithParam<TUnwrapCase>
{
};

TEST_P(LicenceTextTest, hardWrappedParagraphsShouldBecomeOneLineEach)
{
    EXPECT_EQ(velmo::shared::unwrapLicenceText(QString::fromUtf8(GetParam().m_Wrapped)),
              QString::fromUtf8(GetParam().m_Unwrapped));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LicenceTextTest,
    ::testing::Values(
        TUnwrapCase{"paragraph",
                    "Redistribution and use in source and binary forms, with or without\n"
                    "modification, are permitted provided that the following conditions are\n"
                    "met:\n\nNext paragraph.",
                    "Redistribution and use in source and binary forms, with or without modification, are "
                    "permitted provided that the following conditions are met:\n\nNext paragraph."},
        TUnwrapCase{"list items with hanging indents",
                    "   * Redistributions of source code must retain the above copyright\n"
                    "     notice, this list of conditions and the following disclaimer.\n"
                    "   * Redistributions in binary form must reproduce the above\n"
                    "     copyright notice.",
                    "   * Redistributions of source code must retain the above copyright notice, this list of "
                    "conditions and the following disclaimer.\n"
                    "   * Redistributions in binary form must reproduce the above copyright notice."},
        TUnwrapCase{"indented first line",
                    "  As used herein, \"this License\" refers to version 3 of the GNU Lesser\n"
                    "General Public License, and the \"GNU GPL\" refers to version 3 of the GNU\n"
                    "General Public License.",
                    "  As used herein, \"this License\" refers to version 3 of the GNU Lesser General Public "
                    "License, and the \"GNU GPL\" refers to version 3 of the GNU General Public License."},
        TUnwrapCase{"heading and short lines",
                    "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
                    "                       Version 3, 29 June 2007\n\n"
                    "  0. Additional Definitions.\n",
                    "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
                    "                       Version 3, 29 June 2007\n\n"
                    "  0. Additional Definitions.\n"},
        TUnwrapCase{"copyright block",
                    "src/3rdparty/angle/include/EGL/*, src/3rdparty/angle/include/GLES2/*, src/3rdparty/x/*\n"
                    "Copyright 2007 Jo Hermans <jo.hermans@example.org> and the contributors of the list\n"
                    "          2007-2019 the publicsuffix list contributors\n"
                    "License: Mozilla Public License 2.0",
                    "src/3rdparty/angle/include/EGL/*, src/3rdparty/angle/include/GLES2/*, src/3rdparty/x/*\n"
                    "Copyright 2007 Jo Hermans <jo.hermans@example.org> and the contributors of the list\n"
                    "          2007-2019 the publicsuffix list contributors\n"
                    "License: Mozilla Public License 2.0"},
        TUnwrapCase{"line after a copyright line",
                    " Copyright (C) 2007 Free Software Foundation, Inc. <https://fsf.org/>\n"
                    " Everyone is permitted to copy and distribute verbatim copies",
                    " Copyright (C) 2007 Free Software Foundation, Inc. <https://fsf.org/>\n"
                    " Everyone is permitted to copy and distribute verbatim copies"},
        TUnwrapCase{"dashed list after a filled line",
                    "Here is a rough summary of which licenses apply to which parts of this\n"
                    "  - liblzma is in the public domain.\n"
                    "  - xz, xzdec, and lzmadec command line tools are in the public\n"
                    "    domain unless GNU getopt_long had to be compiled.",
                    "Here is a rough summary of which licenses apply to which parts of this\n"
                    "  - liblzma is in the public domain.\n"
                    "  - xz, xzdec, and lzmadec command line tools are in the public domain unless GNU getopt_long "
                    "had to be compiled."}),
    [](const ::testing::TestParamInfo<TUnwrapCase> &info) {
        // Test names may hold only letters, digits and underscores, so "indented first line"
        // becomes "indented_first_line".
        std::string name;
        for (const char *pChar = info.param.m_Label; *pChar; ++pChar) {
            // The cast is needed because std::isalnum is undefined for negative values, which a
            // plain char can hold for non-ASCII bytes.
            name += std::isalnum(static_cast<unsigned char>(*pChar)) ? *pChar : '_';
        }
        return name;
    });

} // namespace
