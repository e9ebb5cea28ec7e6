#pragma once

#include <functional>

// The second step of a background job (see ArkaPlan).
class IAwait {
public:
    virtual ~IAwait() = default;

    // Starts the job and returns at once. The continuation runs on the user-interface
    // thread when it next processes events, after the work part, even when that failed.
    virtual void Await(std::function<void()> devam) = 0;
};
