#pragma once

// A component that a view destroys together with itself.
class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void destroy() = 0;
};
