#include "app/HeadlessGame.h"

#include <cstdio>
#include <string>
#include <vector>

#include "headless/HeadlessRun.h"
#include "headless/ScriptReader.h"

namespace {

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "busyard: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int PlayHeadless(Engine::World& world, const HeadlessGameOptions& options) {
    std::vector<ScriptAction> script;
    if (options.script) {
        auto read = ReadScriptFile(*options.script);
        if (!read) return Refuse(read.error);
        script = std::move(*read);
    }
    if (std::string error; !StartGame(world, options, error)) return Refuse(error);
    const int code = RunHeadless(world, options, script);
    QuitGame();
    return code;
}
