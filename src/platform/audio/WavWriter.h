// Writes a mono 16-bit PCM WAV file block by block; the sizes in the header are filled in at Close.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace Engine {

class WavWriter {
public:
    // False (with the reason in `error`) when the file cannot be created.
    bool Open(const std::filesystem::path& file, int rate, std::string& error);
    void Append(std::span<const std::int16_t> samples);
    // Finishes the header; false when anything could not be written.
    bool Close();
    bool IsOpen() const { return out.is_open(); }
    std::uint64_t Samples() const { return samples; }

private:
    std::ofstream out;
    std::uint64_t samples = 0;
    int rateOfFile = 0;
};

}  // namespace Engine
