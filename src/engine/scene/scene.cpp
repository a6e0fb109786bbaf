/*
 * Runs a frame over lists of components, jobs and doomed nodes. Update and EndFrame call the
 * stages in a fixed order, and callbacks in a stage may add to the lists. Ended jobs and stopped
 * components leave the job and update lists in FreeDead, after the stages, so these can loop by
 * index and hold references during a callback.
 */
#include "engine/scene/scene.h"

namespace tidehall {

void Schedule(std::unique_ptr<Job> job) {
    Scene::Instance().m_jobs.push_back(std::move(job));
}

Scene::Scene() {
    m_root.m_active = true;
    m_nextFixedTick += Time::Now();
}

Scene::~Scene() {
    Clear();
}

void Scene::Update() {
    Time::BeginFrame();
    OnFrameBegin();
    RunStarts();
    // Catches up: a frame that spans three fixed ticks runs them one after another.
    for (; m_nextFixedTick <= Time::Now(); m_nextFixedTick += Time::kFixedTick) RunJobs(FramePhase::FixedTick);
    RunUpdates(&Component::m_wantsUpdate, &Component::OnUpdate);
    // Starts what the stage before has added, so that it can join the later ones.
    RunStarts();
    RunJobs(FramePhase::Update);
    RunStarts();
    RunUpdates(&Component::m_wantsLateUpdate, &Component::OnLateUpdate);
    DestroyDoomed();
    RunStarts();
    OnLayout();
}

void Scene::EndFrame() {
    RunJobs(FramePhase::EndOfFrame);
    // A second time, for nodes that OnLayout or an end-of-frame routine has marked.
    DestroyDoomed();
    FreeDead();
}

void Scene::Step() {
    Update();
    EndFrame();
}

void Scene::Clear() {
    while (m_root.ChildCount() > 0) m_root.m_children.back()->DestroyNow();
    for (const auto& job : m_jobs) job->EndLife();
    FreeDead();
}

void Scene::Enlist(Component& component) {
    if (!component.m_started) m_starting.push_back(&component);
    if (!component.m_wantsUpdate && !component.m_wantsLateUpdate) return;
    // A component listed twice would be updated twice in a pass. A duplicate in m_starting does no
    // harm, as RunStarts checks m_started.
    if (!std::exchange(component.m_listed, true)) m_updating.push_back(&component);
}

void Scene::RunStarts() {
    // The size is read afresh, so a component enlisted during an OnStart starts in this same pass.
    for (size_t i = 0; i < m_starting.size(); ++i) {
        Component& component = *m_starting[i];
        if (component.m_running && !std::exchange(component.m_started, true)) Guarded([&] { component.OnStart(); });
    }
    m_starting.clear();
}

void Scene::RunUpdates(bool Component::*wanted, void (Component::*call)()) {
    // The count is fixed beforehand, so components added by a callback wait for the next pass.
    for (size_t i = 0, count = m_updating.size(); i < count; ++i) {
        Component& component = *m_updating[i];
        if (component.m_running && component.m_started && component.*wanted) Guarded([&] { (component.*call)(); });
    }
}

void Scene::RunJobs(FramePhase phase) {
    for (size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        Job& job = *m_jobs[i];
        if (job.IsRunning()) Guarded([&] { job.Tick(phase); });
    }
}

void Scene::DestroyDoomed() {
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        if (Node* node = m_doomed[i].Get()) node->DestroyNow();
    }
    m_doomed.clear();
}

void Scene::FreeDead() {
    // Destructors may schedule or destroy more, so what is freed is first taken out of the lists.
    std::vector<std::unique_ptr<Job>> endedJobs;
    for (auto& job : m_jobs) {
        if (!job->IsRunning()) endedJobs.push_back(std::move(job));
    }
    std::erase(m_jobs, nullptr);
    endedJobs.clear();

    // Must come before the nodes are freed at the end of this method: EndSubtree cleared
    // m_running, so pointers to dead components drop out here.
    std::erase_if(m_starting, [](Component* component) { return !component->m_running; });
    std::erase_if(m_updating, [](Component* component) {
        component->m_listed = component->m_running && (component->m_wantsUpdate || component->m_wantsLateUpdate);
        return !component->m_listed;
    });
    const auto nodes = std::exchange(m_deadNodes, {});
}

}  // namespace tidehall
