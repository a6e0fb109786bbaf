/*
 * Keeps a mailbox for each account, fills it through Deliver and answers the client's requests to
 * list, read, take and delete. The code here reaches the mails through MailsOf, which first drops
 * the expired ones, so no timer is needed. A list goes out in parts closed by a finish message.
 * Reading or taking a single mail is answered with its text, while the bulk operations are
 * answered with the whole list again. The constructor also puts the first letters into the
 * player's box.
 */
#include "practice/commerce/post_office.h"

#include <algorithm>

#include "practice/commerce/calendar.h"

namespace tidehall::practice {
namespace {

constexpr int64_t kKeptSeconds = 15 * kDaySeconds;

struct Mail {
    CMD_GP_QueryMailChild_return row;
    std::string text;
};

struct Mailbox {
    std::vector<Mail> mails;
};

// Without those that have been kept long enough.
std::vector<Mail>& MailsOf(Account& account) {
    // The reference points into the account's own state, so callers can change mails in place. A
    // further call may erase elements and so invalidate references to single mails.
    std::vector<Mail>& mails = account.State<Mailbox>().mails;
    const int64_t oldest = Clock::Current().UnixSeconds() - kKeptSeconds;
    std::erase_if(mails, [oldest](const Mail& mail) { return mail.row.CollectDate < oldest; });
    return mails;
}

void Take(Account& account, CMD_GP_QueryMailChild_return& mail) {
    // Mails without an award to collect are passed over, which lets TakeAll run through the whole
    // box.
    if (!mail.HaveAward()) return;
    mail.wState = mail.Lookflag = 1;
    account.Credit(Asset::Gold, mail.SwapGold);
    account.Credit(Asset::Diamonds, mail.SwapDiamond);
    account.Credit(Asset::Torpedo, mail.SwapYuLei);
    account.Credit(Asset::PhoneCredit, mail.SwapHuaFei);
}

void SendList(Session& session, Account& account) {
    CMD_GP_QueryMail_return part;
    for (const Mail& mail : MailsOf(account)) {
        part.cmdMailList.push_back(mail.row);
        // Sends a part as soon as it is full and starts an empty one. If a message held 10 rows,
        // 23 mails would go out as 10, 10 and a finish message with 3.
        if (part.cmdMailList.size() == part.cmdMailList.RowsPerMessage()) {
            session.Send(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY_RETURN, std::exchange(part, {}));
        }
    }
    // Sent even when no rows are left, since it tells the client that the list is complete.
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY_RETURN_finish, part);
}

void OperateOnOne(Session& session, Account& account, const CMD_GP_QueryMailDetail& request) {
    for (Mail& mail : MailsOf(account)) {
        if (mail.row.Recordid != request.Recordid) continue;
        // Taking marks the mail as read too, even when it has no award.
        mail.row.Lookflag = 1;
        if (request.bType == MailOperation::Take) Take(account, mail.row);
        CMD_GP_QueryMailDetail_return answer{.bType = request.bType, .Recordid = request.Recordid};
        answer.szRemark.AssignClipped(mail.text);
        session.Send(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL_RETURN, answer);
    }
}

}  // namespace

PostOffice::PostOffice(Server& server) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY, &PostOffice::OnQuery);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL, &PostOffice::OnOperation);
    lobby.OnFillRedPoints.Add(this, [](Account& account, CMD_GP_ShowRedPoint_Message& points) {
        points.isMailReadComplete =
            std::ranges::all_of(MailsOf(account), [](const Mail& mail) { return mail.row.Lookflag; });
    });

    Accounts& accounts = server.Get<Accounts>();
    Account& player = accounts.Player();
    Welcome(player);
    // A new player gets the welcome letter and no more.
    if (player.profile != Profile::Veteran) return;
    const Account& mate = *accounts.Robots().front();
    // The letters are delivered from the oldest to the newest, from two days ago down to one hour,
    // because Deliver appends and doesn't sort by date.
    Deliver(player,
            {.sender = mate.nickName, .senderId = mate.userId, .text = "送你两枚鱼雷，一起去打金龙！", .torpedoes = 2},
            kDaySeconds + 1234);
    Deliver(player,
            {.sender = "排行榜奖励",
             .text = "恭喜你登上昨日的捕鱼排行榜，奖励已随信送达。",
             .gold = 88'000,
             .phoneCredit = 10},
            5 * kHourSeconds + 321);
    Deliver(player, {.sender = "渔场公告", .text = "鱼潮即将来临，各渔场的奖金鱼数量增加，祝各位船长满载而归。"},
            kHourSeconds);
}

void PostOffice::Welcome(Account& account) {
    Deliver(account,
            {.text = "亲爱的船长：\n欢迎来到海底世界！这是为你准备的见面礼，请查收。\n每天签到还能领取更多奖励哦。",
             .gold = 20'000,
             .diamonds = 20},
            account.profile == Profile::Veteran ? 2 * kDaySeconds : 0);
}

void PostOffice::Deliver(Account& account, const Letter& letter, int64_t secondsAgo) {
    // One counter serves all accounts, so ids are unique across mailboxes and start at 1.
    CMD_GP_QueryMailChild_return row{.Recordid = ++m_lastId,
                                     .SourceUserID = letter.senderId,
                                     .SwapYuLei = letter.torpedoes,
                                     .SwapGold = letter.gold,
                                     .SwapDiamond = letter.diamonds,
                                     .SwapHuaFei = letter.phoneCredit,
                                     .CollectDate = static_cast<uint32_t>(Clock::Current().UnixSeconds() - secondsAgo)};
    row.GuildName.AssignClipped(letter.sender);
    row.NickName.AssignClipped(letter.sender);
    // The text stays beside the row because lists carry just the rows; it is sent when a single
    // mail is opened.
    MailsOf(account).push_back({row, letter.text});
}

void PostOffice::OnQuery(Session& session, Account& account, const CMD_GP_QueryMail&) {
    SendList(session, account);
}

void PostOffice::OnOperation(Session& session, Account& account, const CMD_GP_QueryMailDetail& request) {
    std::vector<Mail>& mails = MailsOf(account);
    switch (request.bType) {
        case MailOperation::Read:
        case MailOperation::Take: return OperateOnOne(session, account, request);
        case MailOperation::ReadAll:
            for (Mail& mail : mails) mail.row.Lookflag = 1;
            break;
        case MailOperation::TakeAll:
            for (Mail& mail : mails) Take(account, mail.row);
            break;
        case MailOperation::DeleteAll:
            // Unread mails and those whose award is still to be taken survive.
            std::erase_if(mails, [](const Mail& mail) { return mail.row.Lookflag && !mail.row.HaveAward(); });
            break;
    }
    SendList(session, account);
}

}  // namespace tidehall::practice
