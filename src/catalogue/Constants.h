// `Constants` is where every component finds the names, numbers and tables that it shares with the
// others. This header brings in all of it.
#pragma once

#include "catalogue/Achievements.h"
#include "catalogue/Codes.h"
#include "catalogue/Islands.h"
#include "catalogue/Names.h"
#include "catalogue/RunState.h"
#include "catalogue/Settings.h"
#include "catalogue/Shop.h"
#include "catalogue/TextLibrary.h"
#include "catalogue/TutorialLines.h"
