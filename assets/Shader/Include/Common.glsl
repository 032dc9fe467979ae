// What the engine supplies to every shader.
uniform mat4 u_Model;  // the identity for particles, trails and the UI, which come in world space
uniform vec4 u_Tint;   // the colour of a mesh renderer; for a sky, the camera's background colour
uniform mat4 u_View;
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform vec2 u_TargetSize;  // pixels
uniform float u_Time;       // seconds of game time, starting over every hour

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;  // straight alpha
#else
uniform sampler2D u_Backdrop;  // the picture as it was before the transparent queue
out vec4 o_Color;              // premultiplied alpha
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
// For a soft picture whose texels do not show: much cheaper than filtering on a software rasteriser.
vec4 Unfiltered(sampler2D picture, vec2 uv) {
    return texelFetch(picture, ivec2(clamp(uv, 0.0, 0.9999) * vec2(textureSize(picture, 0))), 0);
}

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
