#pragma once
// Pictures are loaded by their file-name extension: each image format registers a decoder for its extensions at
// start-up, and a file is handed to the decoder of its extension. Loading makes a new bitmap or fails; it never
// touches a bitmap that the caller already shows, so a broken file leaves the old picture on screen.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Bitmap.h"

namespace morvex {

// Makes a bitmap from the file at path (a program text) or throws.
using PictureDecoder = std::function<Bitmap(const std::string& path)>;

struct PictureFormat {
    std::string extension;  // lower case, without the "."
    std::string description;
    PictureDecoder decoder;
};

class PictureRegistry;

// Keeps formats registered while it lives; they are removed again when it is destroyed.
class PictureRegistration {
public:
    PictureRegistration() = default;
    PictureRegistration(PictureRegistration&& other) noexcept;
    PictureRegistration& operator=(PictureRegistration&& other) noexcept;
    ~PictureRegistration();
    void Release();

private:
    friend class PictureRegistry;
    PictureRegistration(PictureRegistry* registry, std::vector<std::uint64_t> ids)
        : registry_(registry), ids_(std::move(ids)) {}

    PictureRegistry* registry_ = nullptr;
    std::vector<std::uint64_t> ids_;
};

class PictureRegistry {
public:
    PictureRegistry() = default;
    PictureRegistry(const PictureRegistry&) = delete;
    PictureRegistry& operator=(const PictureRegistry&) = delete;

    // The same decoder under each of the extensions (any case; stored lower-cased).
    [[nodiscard]] PictureRegistration Register(const std::vector<std::string>& extensions, std::string description,
                                               PictureDecoder decoder);

    // The latest registration of the extension (any case), or null.
    const PictureFormat* Find(std::string_view extension) const;

    // Decodes the file with the decoder of its extension: the text after the last "." of its last path component.
    // An unregistered extension fails with "Unknown picture file extension (.%s)".
    Bitmap LoadFromFile(const std::string& path) const;

private:
    friend class PictureRegistration;
    struct Entry {
        std::uint64_t id;
        PictureFormat format;
    };
    void Remove(const std::vector<std::uint64_t>& ids);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

// The program's registry, filled at start-up.
PictureRegistry& Pictures();

// "tga" as "Targa".
[[nodiscard]] PictureRegistration RegisterTGAPicture(PictureRegistry& registry = Pictures());
// "jpeg" and "jpg"; registered also when the program is built without the JPEG library, whose decoder then fails
// with a message that says so.
[[nodiscard]] PictureRegistration RegisterJPEGPicture(PictureRegistry& registry = Pictures());

// Keeps every picture format the programs read (JPEG and TGA) registered in the program's registry while it lives:
// once per run, before the first picture is loaded.
class PictureLoaders {
public:
    PictureLoaders();

private:
    std::vector<PictureRegistration> registrations_;
};

// The picture loader of the windows: the program's registry.
Bitmap LoadPictureFromFile(const std::string& path);

// A picture is saved by the writer of the image it holds, and every image the program holds and saves is a
// TGA image: the file is written as an uncompressed TGA whatever its extension.
void SavePictureToFile(const Bitmap& image, const std::string& path);

// The extension as the loader sees it: the text after the last "." of the path's last component, lower-cased;
// empty when there is none.
std::string PictureExtension(std::string_view path);

}  // namespace morvex
