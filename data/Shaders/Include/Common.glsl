// Shared by the scene programs: the engine's matrices and camera, and fog.
uniform mat4 u_Model;         // object to world
uniform mat4 u_View;          // world to camera (looking down -Z)
uniform mat4 u_Projection;    // camera to clip
uniform mat4 u_NormalMatrix;  // inverse transpose of u_Model
uniform vec4 u_CameraPosition;
uniform vec4 u_FogColor;
uniform vec4 u_FogParams;     // x mode (0 off, 1 linear, 2 exp, 3 exp2), y density, z start, w end

// How much of the fog colour covers a point `distance` world units from the camera: 0..1.
float FogAmount(float distance) {
    int mode = int(u_FogParams.x + 0.5);
    if (mode == 1) return clamp((distance - u_FogParams.z) / (u_FogParams.w - u_FogParams.z), 0.0, 1.0);
    if (mode == 2) return 1.0 - clamp(exp(-u_FogParams.y * distance), 0.0, 1.0);
    if (mode == 3) {
        float d = u_FogParams.y * distance;
        return 1.0 - clamp(exp(-d * d), 0.0, 1.0);
    }
    return 0.0;
}
