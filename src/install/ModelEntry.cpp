#include "install/ModelEntry.h"

#include "install/InstallTexts.h"
#include "mod/UnitEntry.h"
#include "mod/WriteFailures.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

constexpr char kTabs[] = "\t\t\t\t";
constexpr char kImporterFolder[] = "data\\models_unit\\Morvex_importer\\";

void KeepLinesBeginningWith(const std::vector<std::string>& from, const char* keyword, std::vector<std::string>& into) {
    for (const std::string& line : from) {
        if (BeginsWithKeyword(line, keyword)) into.push_back(line);
    }
}

}  // namespace

// A folder "mods\x" gives "mods\x\"; in other modes the prefix is empty and paths start at
// "data\".
std::string PathPrefix(PathMode mode, const std::string& switchModFolder) {
    return mode == PathMode::SwitchModFolder ? switchModFolder + "\\" : std::string();
}

std::vector<std::string> ModelEntryLines(const InstallRequest& request) {
    const std::string& model = request.modelName;
    const std::string prefix = PathPrefix(request.pathMode, request.switchModFolder);
    std::vector<std::string> lines{"", "", "", FixedText(installtext::kModelEntryComment)};
    lines.push_back(std::string("type") + kTabs + model);
    lines.push_back(std::string("skeleton") + kTabs + request.skeletonName);
    KeepLinesBeginningWith(request.modelEntryLines, "indiv_range", lines);
    // A texture line names the copied file without its final ".DDS".
    for (const std::string& faction : request.factions) {
        lines.push_back(std::string("texture") + kTabs + faction + ", " + prefix + kImporterFolder + "Textures\\TEX_" +
                        model + "_" + faction + ".TGA");
    }
    for (const char* distance : {"15", "30", "40", "max"}) {
        lines.push_back(std::string("model_flexi") + kTabs + prefix + kImporterFolder + model + ".CAS, " + distance);
    }
    KeepLinesBeginningWith(request.modelEntryLines, "model_sprite", lines);
    KeepLinesBeginningWith(request.modelEntryLines, "model_tri", lines);
    return lines;
}

void AppendModelEntry(const InstallRun& run) {
    run.Status(installtext::kWritingModelEntry);
    run.Changing(kModelFile);
    WritingFile(run.ModFile(kModelFile), [&] {
        TextFileWriter modelFile(run.ModFile(kModelFile), TextFileWriter::Mode::AppendInPlace);
        for (const std::string& line : ModelEntryLines(run.request)) modelFile.WriteLine(line);
        modelFile.Close();
        run.LeftText(kModelFile, modelFile.ReplacedWith());
    });
}

}  // namespace morvex
