#include "platform/ReplacingFiles.h"

#include <cstddef>
#include <set>

#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace morvex {

ReplacingFiles::~ReplacingFiles() = default;

int ReplacingFiles::Fail(int error, const std::string& path) {
    failedPath_ = path;
    files_.clear();
    paths_.clear();
    keys_.clear();
    barriers_.clear();
    failed_ = true;
    return error;
}

int ReplacingFiles::MakeWayFor(const std::string& to) {
    if (failed_) return syserr::kInvalidHandle;
    if (keys_.count(FileNameKey(to)) != 0) return Commit();
    return 0;
}

int ReplacingFiles::Add(std::unique_ptr<ReplacingFile> file, const std::string& path) {
    if (file != nullptr) file->StartFlush();
    keys_.insert(FileNameKey(path));
    paths_.push_back(path);
    files_.push_back(std::move(file));
    if (files_.size() - closed_ > kMaxOpen) {
        if (files_[closed_] != nullptr) {
            if (const int error = files_[closed_]->Park()) return Fail(error, paths_[closed_]);
        }
        ++closed_;
    }
    return 0;
}

int ReplacingFiles::Copy(const std::string& from, const std::string& to, const CopiedBytes& seen) {
    return CopyAs(ReplacingFile::Purpose::Copy, from, to, seen);
}

int ReplacingFiles::Link(const std::string& from, const std::string& to, const CopiedBytes& seen) {
    return CopyAs(ReplacingFile::Purpose::Link, from, to, seen);
}

int ReplacingFiles::CopyAs(ReplacingFile::Purpose purpose, const std::string& from, const std::string& to,
                           const CopiedBytes& seen) {
    if (const int error = MakeWayFor(to)) return error;
    auto file = std::make_unique<ReplacingFile>(to, purpose);
    if (const int error = file->Begin()) return Fail(error, to);
    if (const int error = file->CopyFrom(from, seen)) return Fail(error, to);
    return Add(std::move(file), to);
}

int ReplacingFiles::Write(const std::string& to, std::string_view bytes) {
    if (const int error = MakeWayFor(to)) return error;
    auto file = std::make_unique<ReplacingFile>(to);
    if (const int error = file->Begin()) return Fail(error, to);
    if (const int error = file->Write(bytes.data(), bytes.size())) return Fail(error, to);
    return Add(std::move(file), to);
}

int ReplacingFiles::Remove(const std::string& path) {
    if (const int error = MakeWayFor(path)) return error;
    return Add(nullptr, path);
}

void ReplacingFiles::Barrier() {
    if (barriers_.empty() || barriers_.back() != files_.size()) barriers_.push_back(files_.size());
}

int ReplacingFiles::CommitSteps(std::size_t begin, std::size_t end) {
    // Each folder goes on the disk once, after the last rename into it.
    std::set<std::string> folders;
    std::vector<ReplacingFile*> syncs;
    for (std::size_t i = end; i-- > begin;) {
        if (files_[i] != nullptr && folders.insert(files_[i]->TargetFolder()).second) syncs.push_back(files_[i].get());
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (files_[i] != nullptr) {
            if (const int error = files_[i]->Commit(false)) return Fail(error, paths_[i]);
        } else if (!RemoveFile(paths_[i])) {
            // The removal's own cause, before the look that tells whether the file is still there.
            const int error = syserr::LastError();
            if (FileExists(paths_[i])) return Fail(error != 0 ? error : syserr::kAccessDenied, paths_[i]);
        }
    }
    for (ReplacingFile* file : syncs) {
        if (const int error = file->SyncFolder()) return Fail(error, file->Path());
    }
    return 0;
}

int ReplacingFiles::Commit() {
    if (failed_) return syserr::kInvalidHandle;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i] == nullptr || files_[i]->Flushed()) continue;
        if (const int error = files_[i]->Flush()) return Fail(error, paths_[i]);
    }
    std::vector<std::size_t> ends;
    ends.swap(barriers_);
    ends.push_back(files_.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        if (end <= begin) continue;
        if (const int error = CommitSteps(begin, end)) return error;
        begin = end;
    }
    files_.clear();
    paths_.clear();
    keys_.clear();
    closed_ = 0;
    return 0;
}

}  // namespace morvex
