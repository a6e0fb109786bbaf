// Joins the guild, the rankings and the timed activities to the login and the logout.
#pragma once

namespace tidehall {

void RegisterGuild();

}  // namespace tidehall
