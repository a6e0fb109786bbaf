/*
 * Turns the result of a private-table operation into a readable name. The names stand in a table
 * in the order of the enum's values, and the value itself is the index. A number outside the table
 * is given back as digits, so the caller gets a usable text for unknown results too.
 */
#include "net/protocol/records/join_game.h"

#include "base/checked.h"

namespace tidehall {

std::string ResultName(ResultType_Private result) {
    // The position is the meaning: Success is 0, Fail is 4 and MatchOtherInChair is 36. A new name
    // has to go where its enum value falls, and the common prefix is left out because it is added
    // on return.
    static constexpr const char* kNames[] = {"Success",
                                             "NoConnectManager",
                                             "SendFailManager",
                                             "Exception",
                                             "Fail",
                                             "NoExistGame",
                                             "NoExistRoom",
                                             "NoExistIDTable",
                                             "NoExistIndexTable",
                                             "NoExistDraw",
                                             "NoRoom",
                                             "NoFreeTable",
                                             "NoEnoughTable",
                                             "NoFreeChair",
                                             "TooManyPlayer",
                                             "NoInTable",
                                             "CreatingTable",
                                             "CreatedTable_Play",
                                             "CreatedTable_Look",
                                             "JoinedTable_Play",
                                             "JoinedTable_Look",
                                             "Free",
                                             "Reserved",
                                             "Ready",
                                             "Playing",
                                             "GameStarted",
                                             "ReservedOutTime",
                                             "TableHasUser",
                                             "TableIDError",
                                             "NoRightCreate",
                                             "NoRightDismiss",
                                             "MatchRoundIndexError",
                                             "MatchTableChairIndexError",
                                             "MatchUserError",
                                             "CustomCreate_MatchCannot",
                                             "CustomJoin_MatchCannot",
                                             "MatchOtherInChair"};
    // Stops the build when the table and the enum differ in length, here 37 names for a last value
    // of 36. It does not notice two names that changed places.
    static_assert(std::size(kNames) == ResultType_Private_MatchOtherInChair + 1);
    const auto* name = At(kNames, result);
    // A result of 4 gives ResultType_Private_Fail, while 40 has no entry and gives 40.
    return name ? std::string("ResultType_Private_") + *name : std::to_string(result);
}

}  // namespace tidehall
