/*
 * Reads SVG files through librsvg and draws them with Cairo into plain RGBA bytes. SvgDesignSize
 * gives a file's own size, from which a caller picks the pixel size to pass to RenderSvg. Each
 * call opens the file anew and shares no state with the others; on failure both return false with
 * a reason in error.
 */
#include "desktop/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>

namespace Desktop {
namespace {

// librsvg handles are GObjects, released by dropping a reference rather than with delete.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Returns an empty handle on failure, with error set. The GError belongs to the caller of librsvg,
// so its text is copied before it is freed.
Handle Open(const std::filesystem::path& file, std::string& error) {
    GError* gerror = nullptr;
    Handle handle(rsvg_handle_new_from_file(file.c_str(), &gerror));
    if (!handle) {
        error = gerror ? gerror->message : "not a readable SVG file";
        if (gerror) g_error_free(gerror);
    }
    return handle;
}

}  // namespace

bool SvgDesignSize(const std::filesystem::path& file, float& width, float& height, std::string& error) {
    Handle handle = Open(file, error);
    if (!handle) return false;
    double w = 0, h = 0;
    // Fails for a file whose size cannot be told in pixels, such as one given in percentages; a
    // zero size is refused too.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0) {
        error = "the SVG has no width and height of its own";
        return false;
    }
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

bool RenderSvg(const std::filesystem::path& file, int width, int height, SvgImage& out, std::string& error) {
    Handle handle = Open(file, error);
    if (!handle) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    GError* gerror = nullptr;
    // librsvg scales the document to fit this rectangle, so the image is drawn sharp at the target
    // size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it must be flushed before its pixels are read directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        error = gerror ? gerror->message : "librsvg could not draw it";
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo keeps premultiplied ARGB in native-endian 32-bit words; GL wants bytes R, G, B, A.
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so the source steps by stride while the output is packed at width *
    // 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* dst = &out.rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            // Shifting the word instead of reading its bytes works on either endianness:
            // 0x80402010 becomes 40, 20, 10, 80 in hex.
            const uint32_t p = row[x];
            dst[4 * x + 0] = static_cast<unsigned char>(p >> 16);
            dst[4 * x + 1] = static_cast<unsigned char>(p >> 8);
            dst[4 * x + 2] = static_cast<unsigned char>(p);
            dst[4 * x + 3] = static_cast<unsigned char>(p >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace Desktop
