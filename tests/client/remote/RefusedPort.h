#pragma once

// A loopback port with nobody listening on it: connecting there is refused.
int refusedPort();
