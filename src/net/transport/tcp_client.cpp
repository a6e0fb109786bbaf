/*
 * Runs one link for the main thread while a TcpConnection does the waiting on threads of its own.
 * BeginConnect ends the previous connection and starts a new one; Update then collects its news
 * and hands it to the sink as link, read and shut events, in that order. Close lets go of the
 * connection, so news not yet collected is lost.
 */
#include "net/transport/tcp_client.h"

#include <system_error>

#include "net/transport/tcp_connection.h"

namespace tidehall {

TcpClient::~TcpClient() {
    Close();
    if (m_thread.joinable()) m_thread.join();
}

void TcpClient::BeginConnect(const AddressInfo& address, const LinkSettings& settings) {
    Close();
    if (m_thread.joinable()) m_thread.join();

    m_status = SOCKET_STATUS_WAIT;
    m_remote = {};
    m_remotePort = address.nPort;
    m_bytesSent = m_bytesTaken = 0;
    m_connection = std::make_shared<TcpConnection>(address, settings);
    try {
        m_thread = std::thread(&TcpConnection::Run, m_connection);
    } catch (const std::system_error&) {
        m_connection.reset();  // the next Update reports it
    }
}

void TcpClient::SendPacket(const PacketInfo& packet) {
    if (isConnect()) m_bytesSent += m_connection->Send(packet);
}

void TcpClient::Close() {
    m_status = SOCKET_STATUS_IDLE;
    if (!m_connection) return;
    m_connection->Close();
    // The thread holds its own reference to the connection, so it can finish the look-up alone,
    // and the next connect has nothing to join.
    if (m_connection->IsLookingUpName()) m_thread.detach();
    m_connection.reset();
}

void TcpClient::Update(Sink& sink) {
    if (m_status == SOCKET_STATUS_IDLE) return;
    // Every event may close or replace the connection, and then the rest of its news is void.
    const std::shared_ptr<TcpConnection> connection = m_connection;
    TcpConnection::News news =
        connection ? connection->TakeNews() : TcpConnection::News{.connect{{kConnectErrorUnknown}}};
    m_bytesTaken += news.bytesReceived;

    if (news.connect) {
        if (news.connect->error != 0) {
            // Idle before the sink hears of it, so that a connect begun inside the callback is not
            // closed again.
            Close();
            return sink.OnEventLink(news.connect->error);
        }
        m_status = SOCKET_STATUS_CONNECT;
        m_remote = news.connect->remote;
        m_localPort = news.connect->localPort;
        sink.OnEventLink(0);
    }
    for (PacketInfo& packet : news.packets) {
        // The local reference keeps the old connection alive, so a new one cannot have its address
        // and pass this test.
        if (m_connection != connection) return;
        sink.OnEventRead(std::move(packet));
    }
    if (news.failed && m_connection == connection) {
        Close();
        sink.OnEventShut();
    }
}

void TcpClient::AddTo(WireTally& tally) const {
    if (m_status == SOCKET_STATUS_WAIT) tally.MarkBusy();
    if (m_status == SOCKET_STATUS_CONNECT) tally.AddLink(m_localPort, m_remotePort, m_bytesSent, m_bytesTaken);
}

}  // namespace tidehall
