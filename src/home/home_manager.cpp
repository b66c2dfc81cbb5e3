#include "home/home_manager.h"
