/*
 * Cycles a text through four localized terms without end; a full round takes 4 x 0.3 = 1.2
 * seconds.
 */
#include "screens/shell/LoadingTextCycle.h"

#include <array>

#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::array<const char*, 4> LoadingTerms{"Loading/txt_loading", "Loading/txt_loading1", "Loading/txt_loading2",
                                                  "Loading/txt_loading3"};
constexpr float SecondsPerTerm = 0.3f;

}  // namespace

Engine::Task CycleLoadingText(Engine::Text* text) {
    for (;;) {
        for (const char* term : LoadingTerms) {
            if (text) text->SetText(Engine::Localize(term));
            // Outside the null check on purpose: without this wait a null text would loop forever
            // and never yield.
            co_await Engine::Seconds(SecondsPerTerm);
        }
    }
}
