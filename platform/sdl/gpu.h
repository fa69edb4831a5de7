// Whether a Linux machine has a GPU. Its device files tell, and are far cheaper than asking OpenGL.
#pragma once

#include <glob.h>
#include <string>

namespace zoravin {

inline bool hayGpu(const std::string& dispositivos = "/dev") {
    // A render node, NVIDIA's own driver, or the host's GPU under WSL.
    for (const char* patron : {"/dri/renderD*", "/nvidiactl", "/dxg"}) {
        glob_t hallados{};
        const bool existe = glob((dispositivos + patron).c_str(), 0, nullptr, &hallados) == 0;
        globfree(&hallados);
        if (existe)
            return true;
    }
    return false;
}

} // namespace zoravin
