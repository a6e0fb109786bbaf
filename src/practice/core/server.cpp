/*
 * Ties together the network, services, web pages, timers and features, and drives them from Poll.
 * The constructor adds the hall before anything else can be added, which makes it the first
 * service, as Hall expects. One seed feeds both the random numbers and the byte map.
 */
#include "practice/core/server.h"

#include <stdexcept>

#include "practice/core/network.h"

namespace tidehall::practice {

Server::Server(uint64_t seed, int hallGateways)
    : m_random(seed), m_network(std::make_unique<Network>(ByteMap::Shuffled(seed))) {
    AddService("hall", hallGateways);
}

Server::~Server() {
    // Each feature leaves the list before it is destroyed, so its destructor can still look up the
    // older ones.
    while (!m_features.empty()) {
        const auto youngest = std::move(m_features.back());
        m_features.pop_back();
    }
}

Service& Server::AddService(std::string name, int gateways) {
    return *m_services.emplace_back(std::make_unique<Service>(*m_network, std::move(name), gateways));
}

const ByteMap& Server::GetByteMap() const {
    return m_network->GetByteMap();
}

void* Server::FindFeature(std::type_index type) const {
    for (const auto& [featureType, feature] : m_features) {
        if (featureType == type) return feature.get();
    }
    throw std::logic_error(std::string("The practice server has no feature ") + type.name());
}

void Server::Poll() {
    // The services' EndPoll comes last, so it also covers what the timers sent and the sessions
    // they closed.
    m_network->Poll();
    m_web.Poll();
    RunTimers();
    // By index, because a listener may add a service.
    for (size_t i = 0; i < m_services.size(); ++i) m_services[i]->EndPoll();
}

void Server::Stop() {
    for (const auto& service : m_services) service->Stop();
    m_web.Refuse("");
}

void Server::Start() {
    for (const auto& service : m_services) service->Start();
    m_web.Restore("");
}

WireTally Server::Tally() const {
    WireTally tally;
    for (const auto& service : m_services) service->AddTo(tally);
    return tally;
}

}  // namespace tidehall::practice
