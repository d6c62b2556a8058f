// Fuzzes the reward-cell parser: any text gives lines or a reason, never a crash, and the canonical text
// of the lines parses back to the same lines.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tables/RewardCell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view cell(reinterpret_cast<const char*>(data), size);
    const auto lines = ParseRewardCell(cell);
    if (!lines) {
        if (lines.error.empty()) std::abort();
        return 0;
    }
    for (const RewardInfo& line : *lines)
        if (line.number < 0 || !IsDefined(line.rewardType)) std::abort();
    const auto again = ParseRewardCell(RewardCellText(*lines));
    if (!again || *again != *lines) std::abort();
    return 0;
}
