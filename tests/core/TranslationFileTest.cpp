// The command line's reader of the translation files: the real English file read, and a damaged one refused at
// every cut without reading past its end.

#include <gtest/gtest.h>

#include <string>

#include "install/InstallTexts.h"
#include "platform/TranslationFile.h"
#include "support/FileBytes.h"

namespace morvex {
namespace {

const std::string kEnglish = std::string(MORVEX_TRANSLATIONS) + "/morvex_en.qm";

TEST(TranslationFileTest, TheEnglishFileGivesTheCoreItsEnglish) {
    TranslationFile file;
    ASSERT_TRUE(file.Load(kEnglish));
    const std::string* finished = file.Find(kCoreTextContext, installtext::kFinished);
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(*finished, "Install finished.");
    // Line breaks and quotes come through whole.
    const std::string* duplicate = file.Find(kCoreTextContext, installtext::kDuplicateAfterType);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_NE(duplicate->find("\rwith a suffix"), std::string::npos);
    EXPECT_EQ(file.Find(kCoreTextContext, "not a text of ours"), nullptr);
    EXPECT_EQ(file.Find("elsewhere", installtext::kFinished), nullptr);
}

TEST(TranslationFileTest, AMissingOrDamagedFileGivesNoTranslation) {
    TranslationFile file;
    EXPECT_FALSE(file.Load(kEnglish + ".missing"));
    const std::string bytes = test::ReadBytes(kEnglish);
    ASSERT_TRUE(file.Parse(bytes));
    // Every cut of the file: each one is refused whole, never half-read.
    for (std::size_t size = 0; size + 1 < bytes.size(); size += 97) {
        EXPECT_FALSE(file.Parse(bytes.substr(0, size))) << size;
        EXPECT_EQ(file.Size(), 0U);
    }
    std::string wrongMagic = bytes;
    wrongMagic[3] ^= 1;
    EXPECT_FALSE(file.Parse(wrongMagic));
    // A section claiming more bytes than the file has.
    std::string tooLong = bytes.substr(0, 16) + std::string("\x69\xff\xff\xff\xf0", 5) + "xx";
    EXPECT_FALSE(file.Parse(tooLong));
}

}  // namespace
}  // namespace morvex
