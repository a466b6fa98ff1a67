#pragma once

#include "core/appstate.h"
#include "scriptedui.h"
#include "testenv.h"

// A fresh settings store and temporary folder, a scripted user, and a state that reports to it.
struct AppFixture {
    TestEnv env;
    ScriptedUi ui;
    AppState st;
    AppFixture() { st.setUi(&ui); }
};
