#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SampleMod.h"
#include "SampleUnits.h"
#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "install/InsertUnit.h"
#include "package/PackageDetails.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/KeptDetails.h"
#include "support/ModFolder.h"
#include "support/PackageWriter.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::KeptDetails;

// The sample mod that the program is first opened on takes an install of every sample unit, one after the other,
// as a user would make them: each package's details read into the temp folder, then the install.
TEST(SampleInstallTest, EverySampleUnitInstallsIntoTheSampleMod) {
    test::TempDir dir;
    const auto library = dir.Path() / "library";
    std::filesystem::create_directories(library);
    sample::WriteSampleMod(dir.Path() / "mod");
    const test::ProgramFolder program(dir.Path() / "program", {});
    const std::string modFolder = (dir.Path() / "mod").string();

    // The details decode the first information card; the cards' pictures mean nothing to the install.
    const PictureRegistration tga = RegisterTGAPicture();
    const std::vector<sample::SamplePackage> packages = sample::SamplePackages(sample::CardArt::Plain);
    ASSERT_FALSE(packages.empty());
    for (const sample::SamplePackage& package : packages) {
        SCOPED_TRACE(package.fileName);
        test::Package(package.content).Save(library / package.fileName);
        KeptDetails details;
        ViewedPackage info;
        ShowPackageDetails((library / package.fileName).string(), program.Temp(""), info, details);

        ViewedPackage unit;
        unit.modelEntryLines = details.modelEntry;
        unit.unitEntryLines = details.unitEntry;
        unit.unitNameLines = details.unitNames;
        unit.modelName = info.modelName;
        unit.skeletonName = info.skeletonName;
        unit.factions = details.factions;
        InstallChoices choices;
        choices.modFolder = modFolder;
        choices.switchModFolder = LastComponent(modFolder);
        test::RecordingInstallSink sink;
        try {
            EXPECT_EQ(InsertUnit(MakeInstallRequest(program.Text(), unit, choices), sink), InstallOutcome::Installed);
        } catch (const Exception& failure) {
            ADD_FAILURE() << "the install failed: " << failure.Message();
        }
        const auto copiedModel = dir.Path() / "mod/data/models_unit/Morvex_importer" / (info.modelName + ".CAS");
        EXPECT_EQ(test::ReadBytes(copiedModel.string()), test::ReadBytes(program.Temp("UNIT_HIGH.cas")));
    }
    const std::string models = test::ReadBytes((dir.Path() / "mod" / test::kModModelFile).string());
    for (const sample::SamplePackage& package : packages) {
        EXPECT_NE(models.find("type\t\t\t\t" + package.content.modelName + "\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace morvex
