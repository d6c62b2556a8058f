// Lets an answer a stand-in posted to the inbox find out whether that stand-in is still installed: a
// start-up that installs a new one destroys the old while its answers may still be waiting.
#pragma once

#include <memory>

namespace Engine {

class LifeToken {
public:
    std::weak_ptr<const void> Watch() const { return alive; }

private:
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

}  // namespace Engine
