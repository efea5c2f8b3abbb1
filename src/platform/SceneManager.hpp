#pragma once
// Scene builders by name and number; loads happen at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class Scene;

// Progress of an asynchronous scene load: progress runs 0 .. 0.9 while building, 1 when done.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, int buildIndex, Builder builder);
    bool Has(const std::string& name) const { return Find(name) != nullptr; }

    // The named scene replaces the current one at the end of this frame.
    void LoadScene(const std::string& name);
    // Builds the numbered scene over the next frames and then switches to it; null for an unknown number.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    const Entry* Find(const std::string& name) const;
    const Entry* Find(int buildIndex) const;

    // For the engine: what to load at the end of this frame.
    struct Pending {
        const Entry* entry = nullptr;
        std::shared_ptr<AsyncOperation> async;
        bool built = false;
    };
    Pending& pending() { return pending_; }

private:
    std::vector<Entry> entries_;
    Pending pending_;
    bool quitRequested_ = false;
};

}  // namespace furrow
