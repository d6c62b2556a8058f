/*
 * Runs a game world frame by frame. Step advances the time, then takes input, physics, starts,
 * updates, coroutines, tweens, late updates and rendering in a fixed order and times each phase.
 * Activate and Deactivate keep the list of running behaviours that the update passes walk, while
 * Destroy only queues its target until near the end of the frame. Constructing a world makes it
 * the current one and destroying it brings back the one before, so nested worlds must end in
 * reverse order.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace Engine {
namespace {
World* currentWorld = nullptr;
}  // namespace

double FrameProfile::Total() const {
    double sum = 0;
    for (double s : seconds) sum += s;
    return sum;
}

World::World(const WorldDef& def)
    : random(def.seed),
      settings(Settings::Load(def.settingsFile.value_or(Assets::Path("settings.json")))),
      previous(currentWorld) {
    // Set before the first scene is built, so code run by that can already use World::Current.
    currentWorld = this;
    scenes.active = std::make_unique<Scene>(def.firstSceneName, *this);
}

World::~World() {
    // Scenes go first, with their OnDisable / OnDestroy, while the services they use still exist.
    scenes.DestroyAll();
    while (!scenes.persistent->roots.empty()) DestroyNow(*scenes.persistent->roots.back());
    spawnPools.Clear();
    coroutines.Clear();
    tweens.Clear();
    inbox.Clear();
    // Hooks run before the services are cleared, so they can still use them. The previous world
    // becomes current last, so all of this teardown still sees this one.
    for (auto& hook : teardownHooks) hook();
    services.Clear();
    currentWorld = previous;
}

World& World::Current() {
    if (!currentWorld) {
        std::fputs("Engine::World::Current: no world exists; construct an Engine::World first\n", stderr);
        std::abort();
    }
    return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

void World::Step(float realDelta) {
    using Clock = std::chrono::steady_clock;
    time.Advance(realDelta);
    auto mark = Clock::now();
    // Stores the time since the last mark and moves the mark, so phases follow each other without
    // gaps. The time and audio advances fall outside the measured span.
    auto lap = [&](FrameProfile::Phase phase) {
        const auto now = Clock::now();
        profile.seconds[phase] = std::chrono::duration<double>(now - mark).count();
        mark = now;
    };
    input.BeginFrame();
    // Walks by index and rereads the size, so a listener may add another during the call; the new
    // one is then called in this same phase.
    for (size_t i = 0; i < inputPhaseListeners.size(); ++i) inputPhaseListeners[i]->OnInputPhase();
    inbox.Deliver(time.unscaledTime);
    lap(FrameProfile::Input);
    physics.Sync();
    lap(FrameProfile::Physics);
    // Runs before the updates, so a behaviour gets Start before its first Update.
    RunStarts();
    RunUpdates(false);
    lap(FrameProfile::Update);
    coroutines.ResumeFrame(time);
    lap(FrameProfile::Coroutines);
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    lap(FrameProfile::Tweens);
    RunUpdates(true);
    lap(FrameProfile::LateUpdate);
    if (renderer) renderer->Render(*this);
    lap(FrameProfile::Render);
    coroutines.ResumeEndOfFrame(time);
    lap(FrameProfile::EndOfFrame);
    ProcessDestroys();
    // When ProcessPending reports true, a second pass handles destroys queued meanwhile, so they
    // do not wait for the next frame.
    if (scenes.ProcessPending(time.frameCount)) ProcessDestroys();
    lap(FrameProfile::Destroy);
    audio.Advance(time.unscaledDeltaTime);
}

void World::AddInputPhaseListener(InputPhaseListener* listener) {
    if (listener && std::find(inputPhaseListeners.begin(), inputPhaseListeners.end(), listener) == inputPhaseListeners.end())
        inputPhaseListeners.push_back(listener);
}

void World::RemoveInputPhaseListener(InputPhaseListener* listener) {
    std::erase(inputPhaseListeners, listener);
}

Node* World::CreateNode(std::string name, Node* parent) {
    if (!parent) return scenes.ActiveScene().CreateNode(std::move(name));
    parent->children.push_back(std::unique_ptr<Node>(new Node(std::move(name), *this)));
    Node* node = parent->children.back().get();
    node->parent = parent;
    node->scene = parent->scene;
    // Under an inactive parent the new child is inactive too.
    node->activeInHierarchy = parent->activeInHierarchy;
    return node;
}

void World::Destroy(Node* node) {
    if (!node || node->destroyQueued) return;
    // The flag keeps a second call from queueing the same node again. The node stays alive until
    // ProcessDestroys reaches it.
    node->destroyQueued = true;
    destroyNodes.emplace_back(node);
}

void World::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyQueued) return;
    behaviour->destroyQueued = true;
    destroyBehaviours.emplace_back(behaviour);
}

void World::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* root = node;
    while (root->parent) root = root->parent;
    if (root->scene == scenes.persistent.get()) return;
    auto& roots = root->scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    // Ownership moves to the persistent scene first; erasing the entry before that would free the
    // node.
    scenes.persistent->roots.push_back(std::move(*it));
    roots.erase(it);
    root->SetSceneRecursive(scenes.persistent.get());
}

// Remembers the behaviour's place in the list so that Deactivate finds it without a search.
// OnEnable comes last, when the list and flags are already right for whatever it calls.
void World::Activate(Behaviour& b) {
    b.running = true;
    b.activeIndex = static_cast<int>(running.size());
    running.push_back(&b);
    if (!b.started) pendingStarts.emplace_back(&b);
    b.OnEnable();
}

void World::Deactivate(Behaviour& b, bool stopCoroutines) {
    b.running = false;
    // The entry is set to null and not erased, because RunUpdates may be walking the list by
    // index. CompactRunning removes the gaps after the pass.
    running[static_cast<size_t>(b.activeIndex)] = nullptr;
    ++runningTombstones;
    b.activeIndex = -1;
    b.OnDisable();
    if (stopCoroutines) coroutines.StopAll(&b);
}

void World::RunStarts() {
    // Starts may enable further behaviours; those start in the next frame.
    const size_t count = pendingStarts.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = pendingStarts[i].Get();
        // An entry may be stale: the behaviour may be destroyed, disabled, or queued twice by
        // being disabled and enabled again before its start. One skipped while disabled is queued
        // again by Activate.
        if (b && b->running && !b->started) {
            b->started = true;
            b->Start();
        }
    }
    // Only the entries seen above are removed; those added by the Start calls stay for the next
    // frame.
    pendingStarts.erase(pendingStarts.begin(), pendingStarts.begin() + static_cast<long>(count));
}

void World::RunUpdates(bool late) {
    // Behaviours enabled during this phase wait for their Start in the next frame.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = running[i];
        if (!b || !b->started) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
    }
    CompactRunning();
}

void World::CompactRunning() {
    if (runningTombstones == 0) return;
    std::erase(running, nullptr);
    // Erasing shifts later entries, so stored positions must be renewed: in [A, null, C], C moves
    // from 2 to 1. A stale index would make Deactivate clear the wrong entry.
    for (size_t i = 0; i < running.size(); ++i) running[i]->activeIndex = static_cast<int>(i);
    runningTombstones = 0;
}

void World::ProcessDestroys() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may queue more.
    while (!destroyNodes.empty() || !destroyBehaviours.empty()) {
        for (size_t i = 0; i < destroyBehaviours.size(); ++i)
            if (Behaviour* b = destroyBehaviours[i].Get()) DestroyNow(*b);
        destroyBehaviours.clear();
        std::vector<Handle<Node>> nodes;
        // Takes the queue away before walking it, so nodes queued by callbacks land in the other
        // vector and wait for the next round. A node already freed with its parent reads as null
        // through its handle.
        nodes.swap(destroyNodes);
        for (const auto& h : nodes)
            if (Node* n = h.Get()) DestroyNow(*n);
        nodes.clear();
        if (destroyNodes.empty()) destroyNodes.swap(nodes);  // keep the capacity
    }
}

void World::DestroyNow(Behaviour& b) {
    // Deactivating first gives OnDisable before OnDestroy. A behaviour that never awoke gets no
    // OnDestroy.
    if (b.running) Deactivate(b, true);
    if (b.awoken) b.OnDestroy();
    coroutines.StopAll(&b);
    Node& owner = *b.owner;
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&b](const auto& p) { return p.get() == &b; });
    if (it != list.end()) {
        list.erase(it);  // frees b
        ++owner.componentsVersion;
    }
}

void World::DestroyNow(Node& node) {
    // Set here too, since a direct call skips the queue; a Destroy call from a callback on this
    // node is then ignored.
    node.destroyQueued = true;
    node.RefreshActivation(false);
    // OnDestroy for the whole subtree, then free it in one piece.
    struct Walk {
        // Visits a node's own behaviours before its children, while the whole subtree is still
        // allocated, so OnDestroy can still reach relatives.
        static void Notify(World& w, Node& n) {
            for (size_t i = 0; i < n.components.size(); ++i) {
                Behaviour& b = *n.components[i];
                if (b.awoken) b.OnDestroy();
                w.coroutines.StopAll(&b);
            }
            for (size_t i = 0; i < n.children.size(); ++i) Notify(w, *n.children[i]);
        }
    };
    Walk::Notify(*this, node);
    auto& list = node.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&node](const auto& p) { return p.get() == &node; });
    // The list entry owns the node, so erasing it frees the node and all its descendants.
    if (it != list.end()) list.erase(it);
}

namespace Time {
const TimeState& State() {
    // Without a world, reads answer the defaults: zero deltas and a time scale of 1.
    static const TimeState idle;
    return World::HasCurrent() ? World::Current().time : idle;
}
// A negative scale becomes 0, so game time cannot run backwards. Unlike the reads, this needs a
// world.
void SetTimeScale(float scale) { World::Current().time.timeScale = scale < 0 ? 0 : scale; }
}  // namespace Time


}  // namespace Engine

namespace Engine {
// Answers false without a world, while Suspend below goes straight to World::Current and aborts if
// there is none.
bool CoroutineHandle::IsRunning() const { return World::HasCurrent() && World::Current().coroutines.IsRunning(*this); }
void Coroutines::Suspend(std::coroutine_handle<> leaf, const WaitCondition& wait) { World::Current().coroutines.Suspend(leaf, wait); }
}  // namespace Engine
