/*
 * Keeps the registered scenes in a list and notes the latest load request in pending_, for the
 * engine to carry out; no builder runs here.
 */
#include "platform/SceneManager.hpp"

namespace furrow {

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    // Growing the vector can move its entries, so a pointer from Find, pending_.entry included,
    // holds only until the next Register.
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
    // An unknown name leaves an earlier request standing.
    if (const Entry* e = Find(name)) pending_ = {e, nullptr, false};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const Entry* e = Find(buildIndex);
    if (!e) return nullptr;
    pending_ = {e, std::make_shared<AsyncOperation>(), false};
    return pending_.async;
}

}  // namespace furrow
