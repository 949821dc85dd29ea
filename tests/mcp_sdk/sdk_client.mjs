// The official MCP SDK client against the connector: it starts "CLIENT --mcp" with the SDK's
// default environment, as an AI application does, and prints what it got as one JSON object.
//   node sdk_client.mjs CLIENT
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StdioClientTransport } from "@modelcontextprotocol/sdk/client/stdio.js";

const transport = new StdioClientTransport({ command: process.argv[2], args: ["--mcp"], stderr: "pipe" });
const client = new Client({ name: "sdk-test", title: "SDK Test", version: "1.0.0" });
const report = {};
try {
  await client.connect(transport);
  report.server = client.getServerVersion();
  await client.ping();
  report.tools = (await client.listTools()).tools.map((tool) => tool.name);
  report.echo = await client.callTool({ name: "echo", arguments: { text: "hi \u00e4 \ud83d\ude00" } });
  report.image = await client.callTool({ name: "image", arguments: {} });
  report.failure = await client.callTool({ name: "fail", arguments: {} });
  try {
    await client.callTool({ name: "missing", arguments: {} });
  } catch (error) {
    report.missing = { code: error.code, message: error.message };
  }
} catch (error) {
  report.error = String(error);
}
await client.close();
console.log(JSON.stringify(report));
