// The practice server: services, web pages and timers for features to build on. See docs/practice-server.md.
// It does all its work inside Poll, on the main thread.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/random.h"
#include "net/protocol/byte_map.h"
#include "net/protocol/wire_tally.h"
#include "practice/core/service.h"
#include "practice/core/timers.h"
#include "practice/core/web_server.h"

namespace tidehall::practice {

// The only address that anything here listens on.
constexpr const char* kAddress = "127.0.0.1";
// The same as gateway lists carry it, with the first octet lowest.
constexpr uint32_t kAddressNumber = 0x0100007F;

class Network;

class Server : public Timers {
public:
    static constexpr int kDefaultGateways = 3;

    explicit Server(uint64_t seed = 0, int hallGateways = kDefaultGateways);
    ~Server();

    Service& Hall() { return *m_services.front(); }
    // Starts one more service, such as a room server. It lives as long as this server.
    Service& AddService(std::string name, int gateways = kDefaultGateways);
    // The hall comes first.
    const std::vector<std::unique_ptr<Service>>& Services() const { return m_services; }

    WebServer& Web() { return m_web; }
    Random& Rng() { return m_random; }
    const ByteMap& GetByteMap() const;

    // Makes Feature(*this, args...) and keeps it. Features end in reverse order, before the services do.
    template <class Feature, class... Args>
    Feature& Add(Args&&... args) {
        auto feature = std::make_shared<Feature>(*this, std::forward<Args>(args)...);
        m_features.emplace_back(typeid(Feature), feature);
        return *feature;
    }

    // The first feature that was added as this type. Throws std::logic_error if there is none.
    template <class Feature>
    Feature& Get() const {
        return *static_cast<Feature*>(FindFeature(typeid(Feature)));
    }

    // Once a frame. Never waits.
    void Poll();

    // Stop cuts every link and refuses connects and web requests; Start comes back on the same ports.
    // Features keep their state, and timers run on.
    void Stop();
    void Start();

    // For IsWireQuiet, with the client's tally.
    WireTally Tally() const;

private:
    void* FindFeature(std::type_index type) const;

    Random m_random;
    std::unique_ptr<Network> m_network;
    std::vector<std::unique_ptr<Service>> m_services;
    WebServer m_web;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_features;
};

}  // namespace tidehall::practice
