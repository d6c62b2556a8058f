// A full-screen overlay that swallows input, with no buttons. It stays until dismissed; with a
// completion, that is called after `time` seconds of game time.
#pragma once

#include <functional>

#include "screens/popup/PopupClass.h"

namespace Corvan::Framework {

class PopupBlockOperation : public PopupClass<PopupBlockOperation> {
public:
    static void Show(float time, std::function<void()> onComplete = {});

    void Init() override;

private:
    float time = 0;
    std::function<void()> onComplete;
};

}  // namespace Corvan::Framework
