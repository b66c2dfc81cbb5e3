#pragma once
// The settings popup: sound, music, language and the version.
#include "shared/popups/popup_virtual.h"

class Setting : public PopupVirtual {};
