/*
 * Opens the player's account and the robots' accounts when the server starts, and later those of
 * newly registered players. Open appends to one deque and derives the user id from the position
 * there, so Find turns an id back into an index without a search. The order of opening matters:
 * the player comes first, which gives it id 10001 and lets Player() take the front, and the robots
 * follow. No account is removed here; erasing one would shift the index of those behind it and
 * leave dangling pointers in m_robots.
 */
#include "practice/account/accounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/md5.h"
#include "net/protocol/constants.h"
#include "practice/core/server.h"

namespace tidehall::practice {
namespace {

constexpr uint32_t kFirstUserId = 10001;
constexpr uint32_t kLastUserId = 65535;
constexpr uint32_t kGameIdOffset = 870000;

struct Start {
    int cannonLevel;
    int vipLevel;
    int level;
    int64_t paidTotal;
    // In the order of Asset.
    std::array<int64_t, static_cast<size_t>(Asset::Count)> balances;
};

// The veteran's cannon fires 2000-fold, which opens every room and leaves levels to unlock.
constexpr Start kVeteran{28, 5, 24, 100'000, {8'880'000, 3600, 120, 30, 30, 30, 30, 12, 2}};
constexpr Start kNewPlayer{0, 0, 1, 0, {10'000, 20, 0, 3, 3, 0, 0, 0, 1}};

constexpr std::array kRobotTraits = {"快乐", "深海", "追风", "金牌", "悠闲", "无敌",
                                     "幸运", "东海", "月下", "逍遥", "破浪", "小小"};
constexpr std::array kRobotNouns = {"渔夫", "海豚", "船长", "锦鲤", "水手", "龙王", "贝壳", "炮手", "海星", "钓客"};
// 12 traits times 10 nouns give exactly the 120 names that the robots need, so dropping a single
// word stops the build.
static_assert(kRobotTraits.size() * kRobotNouns.size() >= Accounts::kRobots);

template <class Member, class Value>
Account* FindBy(std::deque<Account>& accounts, Member member, const Value& value) {
    const auto found = std::ranges::find(accounts, value, member);
    return found == accounts.end() ? nullptr : &*found;
}

}  // namespace

Accounts::Accounts(Server& server, Profile profile) : m_server(server) {
    const bool isVeteran = profile == Profile::Veteran;
    Account& player = Open(profile, isVeteran ? "老船长" : "小水手");
    // One name for both profiles, so that a remembered login works whichever is chosen.
    player.name = "wx_practice";
    player.credential = Md5Hex(player.name);
    AddRobots();
}

Account& Accounts::Open(Profile profile, std::string nickName) {
    const Start& start = profile == Profile::Veteran ? kVeteran : kNewPlayer;
    const size_t number = m_accounts.size();
    // A deque leaves its elements in place when it grows at the end, so references and the
    // pointers in m_robots stay valid.
    Account& account = m_accounts.emplace_back();
    account.userId = kFirstUserId + static_cast<uint32_t>(number);
    account.gameId = kGameIdOffset + account.userId;
    account.profile = profile;
    account.nickName = std::move(nickName);
    account.headUrl = m_server.Web().Url(fmt::format("{}{}.png", kAvatarPath, number % kAvatars));
    account.cannonLevel = start.cannonLevel;
    account.vipLevel = start.vipLevel;
    account.paidTotal = start.paidTotal;
    account.guide.fill(profile == Profile::Veteran ? u'1' : u'0');
    // Halfway between two level thresholds, so the account starts in the middle of its level.
    // Level 1 keeps the default experience.
    if (start.level > 1) account.experience = (ExperienceOfLevel(start.level) + ExperienceOfLevel(start.level + 1)) / 2;
    for (size_t asset = 0; asset < start.balances.size(); ++asset) {
        account.SetBalance(static_cast<Asset>(asset), start.balances[asset]);
    }
    return account;
}

void Accounts::AddRobots() {
    std::vector<std::string> names;
    for (const char* trait : kRobotTraits) {
        for (const char* noun : kRobotNouns) names.push_back(std::string(trait) + noun);
    }
    Random& random = m_server.Rng();
    random.Shuffle(names);
    for (int i = 0; i < kRobots; ++i) {
        Account& robot = Open(Profile::Veteran, names[i]);
        robot.isRobot = true;
        // From here the veteran's figures that Open has set are replaced by random ones, so that
        // the robots differ.
        robot.cannonLevel = random.Range(kVeteran.cannonLevel, static_cast<int>(LELTOMUL.size()));
        robot.vipLevel = random.Range(0, 7);
        robot.experience = ExperienceOfLevel(random.Range(5, 60));
        robot.SetBalance(Asset::Gold, random.Range(200'000, 30'000'000));
        robot.SetBalance(Asset::Diamonds, random.Range(20, 5000));
        m_robots.push_back(&robot);
    }
}

Account* Accounts::Find(uint32_t userId) {
    // An id below the first wraps round to a huge unsigned number, which the size check turns away
    // like an id past the end.
    const size_t index = userId - kFirstUserId;
    return index < m_accounts.size() ? &m_accounts[index] : nullptr;
}

Account* Accounts::FindByGameId(uint32_t gameId) {
    // Game id 880001 becomes user id 10001, thus index 0.
    return Find(gameId - kGameIdOffset);
}

Account* Accounts::FindByName(std::string_view name) {
    // Open sets no login name, so an empty one must not be looked up: it could match a robot.
    return name.empty() ? nullptr : FindBy(m_accounts, &Account::name, name);
}

Account* Accounts::FindByNickName(std::string_view nickName) {
    return FindBy(m_accounts, &Account::nickName, nickName);
}

Account* Accounts::Register(std::string name, std::string credential, std::string nickName) {
    // The next id would be 10001 plus the size, so 65535 is the last one given out.
    if (kFirstUserId + m_accounts.size() > kLastUserId) return nullptr;
    Account& account = Open(Profile::New, std::move(nickName));
    account.name = std::move(name);
    account.credential = std::move(credential);
    return &account;
}

}  // namespace tidehall::practice
