// Joins the hall's commerce to the layers below it.
#pragma once

namespace tidehall {

// Once, before the game starts.
void RegisterCommerce();

}  // namespace tidehall
