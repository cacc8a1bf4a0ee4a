// The unit renamed for a copy of its own: the suffix lands right after each name, before blanks and comments, on the
// lines the install reads them from, and on the name keys that are the unit's own.

#include <gtest/gtest.h>

#include "install/InstallSuffix.h"

namespace morvex {
namespace {

TEST(InstallSuffixTest, TheSuffixGoesRightAfterEachOfTheUnitsNames) {
    InstallRequest request;
    request.modelName = "hastati_model";
    request.unitEntryLines = {"type             roman hastati   ; the young ones", "dictionary       roman_hastati",
                              "category         infantry", "soldier          roman_hastati, 40, 0, 1"};
    request.unitNameLines = {
        "{roman_hastati}Hastati",   "{ROMAN_HASTATI_descr}", "Young men", "{roman_hastati_descr_short}\tYoung",
        "{roman_hastatii}Not ours", "{other}Other"};
    ApplySuffix(request, "_2");
    EXPECT_EQ(request.suffix, "_2");
    EXPECT_EQ(request.modelName, "hastati_model_2");
    EXPECT_EQ(request.unitEntryLines,
              (std::vector<std::string>{"type             roman hastati_2   ; the young ones",
                                        "dictionary       roman_hastati_2", "category         infantry",
                                        "soldier          roman_hastati, 40, 0, 1"}));
    EXPECT_EQ(request.unitNameLines, (std::vector<std::string>{"{roman_hastati_2}Hastati", "{ROMAN_HASTATI_2_descr}",
                                                               "Young men", "{roman_hastati_2_descr_short}\tYoung",
                                                               "{roman_hastatii}Not ours", "{other}Other"}));

    const InstallRequest before = request;
    ApplySuffix(request, "");
    EXPECT_EQ(request.unitEntryLines, before.unitEntryLines);
    EXPECT_EQ(request.modelName, before.modelName);
}

TEST(InstallSuffixTest, OnlyWhatTheGamesNamesTakeIsASuffix) {
    for (const char* good : {"", "_2", "-copy", "B2"}) EXPECT_FALSE(RefusedSuffix(good).has_value()) << good;
    for (const char* bad : {" 2", "_2;", "a\\b", "a/b", "\xD0\xB0", "a\tb"})
        EXPECT_TRUE(RefusedSuffix(bad).has_value()) << bad;
}

}  // namespace
}  // namespace morvex
