#pragma once

#include "core/appstate.h"
#include "testenv.h"

// A fixed morning and its day number, for tests of dated results.
inline const QDateTime TestJetzt(QDate(2026, 12, 13), QTime(8, 30));
inline constexpr double TestHeute = 46369; // 2026-12-13

// A fresh settings store and state with the clock held at TestJetzt.
struct StichtagFixture {
    TestEnv env;
    AppState st;
    StichtagFixture() { env.setzeJetzt(TestJetzt); }
};
