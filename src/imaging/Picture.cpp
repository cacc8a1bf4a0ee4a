/*
 * Keeps a list of decoders by file extension and hands a file to the one registered last for its
 * extension. A registration is an owning handle: it holds the ids of its entries and removes them
 * when released or destroyed, so the registry must outlive it. Loading derives the extension from
 * the path, finds the entry and runs a copy of its decoder.
 */
#include "imaging/Picture.h"

#include <algorithm>
#include <utility>

#include "imaging/Jpeg.h"
#include "imaging/TGA.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"

namespace morvex {

PictureRegistration::PictureRegistration(PictureRegistration&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), ids_(std::move(other.ids_)) {}

PictureRegistration& PictureRegistration::operator=(PictureRegistration&& other) noexcept {
    if (this != &other) {
        // The handle's own entries go first; overwriting ids_ before that would leave them
        // registered with nothing to remove them.
        Release();
        registry_ = std::exchange(other.registry_, nullptr);
        ids_ = std::move(other.ids_);
    }
    return *this;
}

PictureRegistration::~PictureRegistration() {
    Release();
}

void PictureRegistration::Release() {
    if (registry_ != nullptr) registry_->Remove(ids_);
    // Cleared so that a second call, such as the destructor's after an explicit Release, does
    // nothing.
    registry_ = nullptr;
    ids_.clear();
}

PictureRegistration PictureRegistry::Register(const std::vector<std::string>& extensions, std::string description,
                                              PictureDecoder decoder) {
    std::vector<std::uint64_t> ids;
    for (const std::string& extension : extensions) {
        // Ids are not reused, so two registrations of one extension stay apart: in a new registry
        // "jpeg" and "jpg" get 1 and 2, and removing those touches no other entry.
        ids.push_back(nextId_++);
        entries_.push_back({ids.back(), {LowerCase(extension), description, decoder}});
    }
    return PictureRegistration(this, std::move(ids));
}

void PictureRegistry::Remove(const std::vector<std::uint64_t>& ids) {
    std::erase_if(entries_,
                  [&](const Entry& entry) { return std::find(ids.begin(), ids.end(), entry.id) != ids.end(); });
}

const PictureFormat* PictureRegistry::Find(std::string_view extension) const {
    const std::string key = LowerCase(extension);
    // Searching from the back lets a later registration hide an earlier one, which shows again
    // once the later is removed. The result points into entries_, so it holds only until the next
    // Register or Remove.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->format.extension == key) return &it->format;
    }
    return nullptr;
}

Bitmap PictureRegistry::LoadFromFile(const std::string& path) const {
    const std::string extension = PictureExtension(path);
    const PictureFormat* format = Find(extension);
    if (format == nullptr) throw EInvalidGraphic(messages::UnknownPictureExtension(extension));
    // A decoder registered later may remove this one while it runs; the copy keeps it alive.
    const PictureDecoder decoder = format->decoder;
    return decoder(path);
}

PictureRegistry& Pictures() {
    static PictureRegistry registry;
    return registry;
}

PictureRegistration RegisterTGAPicture(PictureRegistry& registry) {
    return registry.Register({"tga"}, "Targa", [](const std::string& path) {
        TTGAImage image;
        image.LoadFromFile(path);
        return Bitmap(std::move(image));
    });
}

PictureRegistration RegisterJPEGPicture(PictureRegistry& registry) {
    return registry.Register({"jpeg", "jpg"}, "JPEG Image File",
                             [](const std::string& path) { return LoadJPEGFromFile(path); });
}

PictureLoaders::PictureLoaders() {
    registrations_.push_back(RegisterJPEGPicture());
    registrations_.push_back(RegisterTGAPicture());
}

Bitmap LoadPictureFromFile(const std::string& path) {
    return Pictures().LoadFromFile(path);
}

void SavePictureToFile(const Bitmap& image, const std::string& path) {
    WriteTGAFile(image, path);
}

std::string PictureExtension(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    // Cutting to the last component first keeps dots in folder names out: "a.b/card" gives an
    // empty text, "a.b/Card.TGA" gives "tga".
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    return LowerCase(name.substr(dot + 1));
}

}  // namespace morvex
