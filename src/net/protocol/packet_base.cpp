/*
 * Moves the raw bytes for the record codec and keeps its errors. A record's field list drives the
 * reader or the writer field by field; a failure is held in that object, where the first one stays
 * and no further bytes are moved. The outcome is reported once, at the end: Finish hands over the
 * payload or logs the cause, and CheckConsumed logs a payload that the record did not match
 * exactly.
 */
#include "net/protocol/packet_base.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/log.h"

namespace tidehall {
namespace {

// Drops the namespaces, so tidehall::CMD_S_GameFree becomes CMD_S_GameFree. Without a colon rfind
// gives npos, npos + 1 is 0, and the whole name stays.
std::string RecordName(const std::type_info& record) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(record.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view qualified = name ? name.get() : record.name();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

const char* Describe(CodecError error) {
    switch (error) {
        case CodecError::None: break;
        case CodecError::OutOfData: return "DataPacket缓冲不够解包剩余数据";
        case CodecError::OutOfRoom: return "压包出错";
        case CodecError::TooManyEntries: return "数组实际长度不够";
        case CodecError::CountRefused: break;
        case CodecError::Unterminated: return "StringPacketed发现字符串无结尾字符";
        case CodecError::TextDoesNotFit:
        case CodecError::NoText: return "StringPacket发现字符串无结尾字符";
    }
    return "";
}

}  // namespace

ByteView PacketReader::Take(size_t size) {
    if (size > Remaining()) {
        Fail(CodecError::OutOfData);
        return {};
    }
    return {std::exchange(m_at, m_at + size), size};
}

void PacketReader::ReadNumbers(void* numbers, size_t count, size_t width) {
    // Whole items only: with 10 bytes left, a count of 5 and a width of 4, two items are copied
    // and then the read fails.
    const size_t present = std::min(count, Remaining() / width);
    if (present > 0) std::memcpy(numbers, Take(present * width).data(), present * width);
    if (present < count) Fail(CodecError::OutOfData);
}

void PacketReader::Fail(CodecError error) {
    if (Ok()) m_error = error;
    // With nothing left to read, no field needs a second test for an earlier failure.
    m_at = m_end;
}

PacketWriter::PacketWriter(size_t limit) : m_limit(limit) {}

PacketWriter::~PacketWriter() = default;

void PacketWriter::Append(const void* data, size_t size) {
    // m_bytes never outgrows m_limit, so this difference cannot wrap, as a sum with a huge size
    // could.
    if (size > m_limit - m_bytes.size()) Fail(CodecError::OutOfRoom);
    if (!Ok()) return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void PacketWriter::Fail(CodecError error) {
    if (Ok()) m_error = error;
}

std::optional<Bytes> PacketWriter::Finish(const std::type_info& record) {
    if (Ok()) return std::move(m_bytes);
    // Texts come from players and hosts; any other failure is a defect of the sender.
    const Log::Level level = m_error == CodecError::TextDoesNotFit ? Log::Level::Warning : Log::Level::Error;
    Log::Write(level, fmt::format("data erro: {}:{}", Describe(m_error), RecordName(record)));
    return std::nullopt;
}

bool wire::CheckConsumed(const PacketReader& in, const std::type_info& record) {
    if (in.Ok() && in.Remaining() == 0) return true;
    const std::string name = RecordName(record);
    if (const std::string_view cause = Describe(in.Error()); !cause.empty()) Log::Warning("{}:{}", cause, name);
    // Prints the payload's length and the bytes used: 8 read out of 12 give 12|8. Fail moves the
    // offset to the end, so a failed read shows 0 instead.
    Log::Warning("解包出错:{}（长度不对应）:{}|{}", name, in.Offset() + in.Remaining(), in.Ok() ? in.Offset() : 0);
    return false;
}

}  // namespace tidehall
