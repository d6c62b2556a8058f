/*
 * Writes a WAV file whose length is unknown until the end: Open puts down a header with a data
 * size of zero, Append adds samples and counts them, and Close returns to the start and writes the
 * header again with the real size. Numbers go out by shifts, low byte first, whatever the byte
 * order of the machine.
 */
#include "platform/audio/WavWriter.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace Engine {

namespace {
void Put32(std::ofstream& out, std::uint32_t v) {
    const std::array<char, 4> b{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(b.data(), 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const std::array<char, 2> b{static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b.data(), 2);
}
// Has the same length on both calls, 44 bytes, so the second one overwrites the first without
// touching the samples.
void Header(std::ofstream& out, int rate, std::uint32_t dataBytes) {
    out.write("RIFF", 4);
    // Counts what follows this field: the other 36 header bytes and the data.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second at two bytes a sample: 96000 for a rate of 48000.
    Put32(out, static_cast<std::uint32_t>(rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
}
}  // namespace

bool WavWriter::Open(const std::filesystem::path& file, int rate, std::string& error) {
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = file.string() + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    samples = 0;
    Header(out, rate, 0);
    rateOfFile = rate;
    return static_cast<bool>(out);
}

void WavWriter::Append(std::span<const std::int16_t> block) {
    for (const std::int16_t s : block) Put16(out, static_cast<std::uint16_t>(s));
    samples += block.size();
}

bool WavWriter::Close() {
    if (!out.is_open()) return false;
    out.seekp(0);
    Header(out, rateOfFile, static_cast<std::uint32_t>(samples * 2));
    // A failed write leaves the stream failed, so this one check also covers the earlier Append
    // calls.
    const bool ok = static_cast<bool>(out);
    out.close();
    return ok;
}

}  // namespace Engine
