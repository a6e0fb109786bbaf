// The one scene: the tree of nodes, and the order in which a frame runs them.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"
#include "engine/scene/component.h"

namespace tidehall {

class Scene : public Singletion<Scene> {
public:
    Scene();
    ~Scene() override;

    Node& Root() { return m_root; }

    // The part of a frame before drawing: the clock, OnFrameBegin, starts, fixed ticks, updates, routines and tweens,
    // late updates, destruction, OnLayout.
    void Update();
    // The part after drawing: routines that wait for the frame's end, then the freeing of whatever died.
    void EndFrame();
    // A frame that draws nothing.
    void Step();

    // Destroys every node. Call it before DestroySingletions, while the managers that nodes lean on still exist.
    void Clear();

    size_t JobCount() const { return m_jobs.size(); }

    // For input and polling, ahead of all updates.
    CallbackList<> OnFrameBegin;
    // For work that must see the frame's final state before it is drawn.
    CallbackList<> OnLayout;

private:
    friend class Component;
    friend class Node;
    friend void Schedule(std::unique_ptr<Job> job);

    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates(bool Component::*wanted, void (Component::*call)());
    void RunJobs(FramePhase phase);
    void DestroyDoomed();
    void FreeDead();

    Node m_root{""};
    // Raw pointers are safe here: FreeDead drops the entries before it frees what they point to.
    std::vector<Component*> m_starting;
    std::vector<Component*> m_updating;
    std::vector<Component*> m_changed;
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::vector<Handle<Node>> m_doomed;
    std::vector<std::unique_ptr<Node>> m_deadNodes;
    double m_nextFixedTick = Time::kFixedTick;
};

}  // namespace tidehall
