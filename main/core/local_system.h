// The platform services the standard library can give: the system clock, a
// monotonic tick counter and an unseeded random source.
#pragma once

#include <chrono>
#include <random>

#include "main/core/services.h"

class LocalSystem : public Ports::SystemPort {
public:
    double now_ms() override;
    double ticks_ms() override;
    std::tm local_time(double epoch_ms) override;
    double random_unit() override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::mt19937_64 _random{std::random_device{}()};
};
