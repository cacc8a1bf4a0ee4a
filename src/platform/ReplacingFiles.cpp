#include "platform/ReplacingFiles.h"

#include <algorithm>
#include <set>

#include "platform/FileNameCase.h"
#include "platform/SystemError.h"

namespace morvex {

ReplacingFiles::~ReplacingFiles() = default;

int ReplacingFiles::Fail(int error) {
    files_.clear();
    failed_ = true;
    return error;
}

int ReplacingFiles::MakeWayFor(const std::string& to) {
    if (failed_) return syserr::kInvalidHandle;
    const auto same = [&to](const auto& file) { return SameFileName(file->Path(), to); };
    if (std::any_of(files_.begin(), files_.end(), same)) return Commit();
    return 0;
}

int ReplacingFiles::Add(std::unique_ptr<ReplacingFile> file) {
    file->StartFlush();
    files_.push_back(std::move(file));
    if (files_.size() - flushed_ > kMaxOpen) {
        if (const int error = files_[flushed_]->Flush()) return Fail(error);
        ++flushed_;
    }
    return 0;
}

int ReplacingFiles::Copy(const std::string& from, const std::string& to, const CopiedBytes& seen) {
    if (const int error = MakeWayFor(to)) return error;
    auto file = std::make_unique<ReplacingFile>(to, ReplacingFile::Purpose::Copy);
    if (const int error = file->Begin()) return Fail(error);
    if (const int error = file->CopyFrom(from, seen)) return Fail(error);
    return Add(std::move(file));
}

int ReplacingFiles::Write(const std::string& to, std::string_view bytes) {
    if (const int error = MakeWayFor(to)) return error;
    auto file = std::make_unique<ReplacingFile>(to);
    if (const int error = file->Begin()) return Fail(error);
    if (const int error = file->Write(bytes.data(), bytes.size())) return Fail(error);
    return Add(std::move(file));
}

int ReplacingFiles::Commit() {
    if (failed_) return syserr::kInvalidHandle;
    for (; flushed_ < files_.size(); ++flushed_) {
        if (const int error = files_[flushed_]->Flush()) return Fail(error);
    }
    // Each folder goes on the disk once, after the last rename into it.
    std::set<std::string> folders;
    std::vector<ReplacingFile*> syncs;
    for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
        if (folders.insert((*file)->TargetFolder()).second) syncs.push_back(file->get());
    }
    for (const auto& file : files_) {
        if (const int error = file->Commit(false)) return Fail(error);
    }
    for (ReplacingFile* file : syncs) {
        if (const int error = file->SyncFolder()) return Fail(error);
    }
    files_.clear();
    flushed_ = 0;
    return 0;
}

}  // namespace morvex
