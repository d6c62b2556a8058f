#include "desktop/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "desktop/ShelfPacker.h"
#include "desktop/SvgRaster.h"
#include "platform/core/Log.h"

namespace Desktop {
namespace {

constexpr int kGap = 4;  // transparent pixels around each sprite, so filtering never reads a neighbour

struct Source {
    std::filesystem::path file;
    glm::vec2 design;
    SvgImage image;
};

// The folder's SVG files in name order, so the packing (and every screenshot) repeats.
std::vector<std::filesystem::path> SvgFiles(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".svg") files.push_back(it->path());
    if (ec) error = folder.string() + ": " + ec.message();
    std::sort(files.begin(), files.end());
    return files;
}

GLuint Upload(const std::vector<unsigned char>& rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteAtlas::kPageSize, SpriteAtlas::kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);  // deeper levels would blend neighbours
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

SpriteAtlas::~SpriteAtlas() { Release(); }

void SpriteAtlas::Release() {
    if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
    pages.clear();
    frames.clear();
    builtScale = 0.0f;
}

bool SpriteAtlas::Build(const std::filesystem::path& from, float scale, std::string& error) {
    Release();
    folder = from;
    const std::vector<std::filesystem::path> files = SvgFiles(folder, error);
    if (!error.empty()) return false;

    std::vector<Source> sources;
    std::vector<PackSize> sizes;
    for (const auto& file : files) {
        Source s{file, {}, {}};
        if (!SvgDesignSize(file, s.design.x, s.design.y, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        const int w = std::clamp(static_cast<int>(std::lround(s.design.x * scale)), 1, kPageSize - 2 * kGap);
        const int h = std::clamp(static_cast<int>(std::lround(s.design.y * scale)), 1, kPageSize - 2 * kGap);
        if (!RenderSvg(file, w, h, s.image, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        sizes.push_back({w, h});
        sources.push_back(std::move(s));
    }
    int pageCount = 0;
    const std::vector<PackedRect> placed = PackShelves(sizes, kPageSize, kGap, pageCount);

    std::vector<std::vector<unsigned char>> pixels(static_cast<size_t>(pageCount),
                                                   std::vector<unsigned char>(size_t{kPageSize} * kPageSize * 4, 0));
    for (size_t i = 0; i < sources.size(); ++i) {
        const SvgImage& img = sources[i].image;
        const PackedRect& at = placed[i];
        for (int y = 0; y < img.height; ++y)
            std::copy_n(&img.rgba[static_cast<size_t>(y) * img.width * 4], static_cast<size_t>(img.width) * 4,
                        &pixels[static_cast<size_t>(at.page)][(static_cast<size_t>(at.y + y) * kPageSize + at.x) * 4]);
        const float k = 1.0f / kPageSize;
        frames[sources[i].file.stem().string()] = {
            at.page, {at.x * k, at.y * k, (at.x + img.width) * k, (at.y + img.height) * k},
            {static_cast<float>(img.width), static_cast<float>(img.height)}, sources[i].design};
    }
    for (const auto& page : pixels) pages.push_back(Upload(page));
    builtScale = scale;
    Engine::Log::Info("Sprite atlas: {} sprites at scale {:.2f} on {} page(s)", frames.size(), scale, pages.size());
    return true;
}

bool SpriteAtlas::FollowScale(float scale) {
    if (builtScale <= 0.0f || scale <= 0.0f) return false;
    const float ratio = scale / builtScale;
    if (ratio > 0.8f && ratio < 1.25f) return false;
    std::string error;
    SpriteAtlas next;
    if (!next.Build(folder, scale, error)) {
        Engine::Log::Error("Sprite atlas kept at scale {:.2f}: {}", builtScale, error);
        return false;
    }
    Release();
    std::swap(frames, next.frames);
    std::swap(pages, next.pages);
    builtScale = next.builtScale;
    return true;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : &it->second;
}

}  // namespace Desktop
