// Joins the task panels and the tutorial to the account, the hall and the fish room.
#pragma once

namespace tidehall {

void RegisterTasks();

}  // namespace tidehall
