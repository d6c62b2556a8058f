// A behaviour that writes its lifecycle calls into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

// Entries stay in call order, and several recorders can share one journal, so the order between
// objects shows too.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const;
    // For repeated entries, gives the first one's index; -1 when there is none, which is below
    // every real index.
    int IndexOf(const std::string& s) const;
};

class Recorder : public Engine::Behaviour {
public:
    Recorder(Journal& j, std::string n) : journal(j), label(std::move(n)) {}
    // Lets a test count updates without searching the journal.
    int updates = 0;

protected:
    void Awake() override { journal.Add(label + ".Awake"); }
    void OnEnable() override { journal.Add(label + ".OnEnable"); }
    void Start() override { journal.Add(label + ".Start"); }
    void Update() override {
        ++updates;
        journal.Add(label + ".Update");
    }
    void LateUpdate() override { journal.Add(label + ".LateUpdate"); }
    void OnDisable() override { journal.Add(label + ".OnDisable"); }
    void OnDestroy() override { journal.Add(label + ".OnDestroy"); }

    // Held by reference: the journal must outlive the recorder, which still writes during
    // teardown.
    Journal& journal;
    std::string label;
};
